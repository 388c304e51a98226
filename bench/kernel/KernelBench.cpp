#include <benchmark/benchmark.h>

#include "kernel/containers/KyArray.h"
#include "kernel/containers/KyList.h"
#include "kernel/nt/NT.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);
}

void ArrayAppend(benchmark::State& state) {
    for (auto _ : state) {
        KyArray<AcGePoint3d> points;
        for (int i = 0; i < state.range(); ++i)
            points.Append({});
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(ArrayAppend)->Apply(Sizes);

void ListReadSortAndThin(benchmark::State& state) {
    for (auto _ : state) {
        KyList<int> list;
        for (int i = 0; i < state.range(); ++i)
            list.Append(i * 7919 % 1000);
        for (int i = 0; i < list.Length(); ++i)
            benchmark::DoNotOptimize(list.GetAt(i));
        list.MergeSort(std::minus<int>());
        for (list.MoveToFirst(); !list.IsEnd(); list.MoveToNext()) {
            if (list.GetCurData() % 2)
                list.DelCur();
        }
    }
}
BENCHMARK(ListReadSortAndThin)->Apply(Sizes);

void SelectAtAPoint(benchmark::State& state) {
    AcDbDatabase drawing;
    SetWorkingDatabase(&drawing);
    AcDbObjectId id;
    for (int i = 0; i < state.range(); ++i)
        NT::CreateLine({i * 100.0, 0}, {i * 100.0, 50}, id);
    drawing.extents();
    for (auto _ : state)
        OrvoSelect::GetInstance()->SelectEntityWithPt({5000, 20}, id, {}, 10);
    SetWorkingDatabase(nullptr);
}
BENCHMARK(SelectAtAPoint)->Apply(Sizes);

void UserLayer(benchmark::State& state) {
    const CString id = "空调-系统图风机盘管";
    for (auto _ : state)
        benchmark::DoNotOptimize(NT::GetUserLayer(id));
}
BENCHMARK(UserLayer);

}  // namespace
