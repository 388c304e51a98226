/*
 * Checks the list and array classes by running edits on them and comparing the contents and, for
 * lists, the cursor afterwards. Typed suites put several classes through the same steps, and the
 * indexed list is also compared with a std::vector. Many tests go on from the state that the step
 * before left, so a changed step shifts the numbers after it.
 */
#include <gmock/gmock.h>

#include <random>

#include "kernel/containers/KyArray.h"
#include "kernel/containers/KyDynArray.h"
#include "kernel/containers/KyList.h"
#include "kernel/containers/KyPushVar.h"
#include "kernel/containers/MinValue.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

template <class T>
class Lists : public testing::Test {
protected:
    // Contents and cursor are checked together, because an edit can get one right and the other
    // wrong. A cursor of -1 means that there is no current element.
    void Expect(const std::vector<int>& values, int cursor) {
        EXPECT_THAT(m_list, ElementsAreArray(values));
        EXPECT_EQ(m_list.GetCurIndex(), cursor);
    }

    T m_list{10, 20, 30, 40, 50};
};
using ListTypes = testing::Types<KyList<int>, KyDList<int>>;
TYPED_TEST_SUITE(Lists, ListTypes);

TYPED_TEST(Lists, ReorderingLeavesTheCursorWhereCallersExpectIt) {
    auto& list = this->m_list;
    // The second number names the place to move in front of. Element 2 already stands in front of
    // place 3, so nothing happens and the result is false. Moving 1 to 4 puts 20 in front of 50,
    // at index 3, with the cursor on it.
    EXPECT_FALSE(list.Move(2, 3));
    EXPECT_TRUE(list.Move(1, 4));
    this->Expect({10, 30, 40, 20, 50}, 3);
    // Shifts the whole list round until the element at 1 stands at 3: 30 moves there, and 20 and
    // 50 wrap to the front.
    list.Rotate(1, 3);
    this->Expect({20, 50, 10, 30, 40}, 0);
    list.ReverseList();
    this->Expect({40, 30, 10, 50, 20}, 4);
    // Deleting the last element puts the cursor on the new last one.
    list.DelCur();
    this->Expect({40, 30, 10, 50}, 3);
    // Reading past the end grows the list: index 5 on four elements adds two zeros and moves the
    // cursor there.
    list[5];
    this->Expect({40, 30, 10, 50, 0, 0}, 5);
    // Place 7 is out of range for six elements, and the value goes to the front.
    list.Insert(7, 1);
    this->Expect({1, 40, 30, 10, 50, 0, 0}, 0);
    list.Sort(std::minus<int>());
    this->Expect({0, 0, 1, 10, 30, 40, 50}, -1);
}

TYPED_TEST(Lists, DeletingWhileWalkingVisitsEveryElement) {
    auto& list = this->m_list;
    // The loop steps on even after a deletion, so DelCur must leave the cursor where MoveToNext
    // reaches the element after the deleted one. That has to hold for the first and the last
    // element too.
    for (list.MoveToFirst(); !list.IsEnd(); list.MoveToNext()) {
        if (list.GetCurData() != 30)
            list.DelCur();
    }
    this->Expect({30}, -1);
    // With no current element, the value is added at the end and becomes the current one.
    list.InsertCur(60);
    this->Expect({30, 60}, 1);
}

TYPED_TEST(Lists, ConbineTakesTheTailOfAnotherList) {
    TypeParam other{1, 2, 3, 4};
    // Place 4 is past the end of the other list, so nothing is taken. From place 2, the values 3
    // and 4 move over and the result is the new length, 7.
    EXPECT_EQ(this->m_list.Conbine(other, 4), 5);
    EXPECT_EQ(this->m_list.Conbine(other, 2), 7);
    // Appending a list to itself must stop after the elements it had at the start.
    EXPECT_THAT(other << other << 9, ElementsAre(1, 2, 1, 2, 9));
    this->Expect({10, 20, 30, 40, 50, 3, 4}, -1);
    EXPECT_EQ(this->m_list.Find(3), 5);
    // The search ends before index 5, where the 3 stands.
    EXPECT_EQ(this->m_list.Find(3, 0, 4), -1);
    EXPECT_EQ(*this->m_list.GetPre(this->m_list.GetLast()), 3);
}

TEST(ListIndex, StaysRightThroughRandomEdits) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    KyXList<int> list;
    std::vector<int> model;
    for (int step = 0; step < 5000; ++step) {
        // A place equal to the size is allowed and means appending; deletion is ruled out there by
        // the second condition below.
        const int place = random() % (model.size() + 1);
        if (random() % 3 == 0 && place < std::ssize(model)) {
            list.DelAt(place);
            model.erase(model.begin() + place);
        } else {
            list.Insert(place, step);
            model.insert(model.begin() + place, step);
        }
        // The extra 1 avoids a remainder by zero when the model is empty. Looking up by index
        // between edits uses the index while it is changing, not just at the end.
        if (const int probe = random() % (model.size() + 1); probe < std::ssize(model)) {
            ASSERT_EQ(list.GetAt(probe), model[probe]);
        }
    }
    EXPECT_THAT(list, ElementsAreArray(model));
}

TEST(ListIndex, LeavesTheCursorOnTheLastIndexedNodeAfterReordering) {
    const auto counting = [](int length) {
        KyXList<int> list;
        for (int i = 0; i < length; ++i)
            list.Append(i);
        list.MoveTo(10);
        return list;
    };
    KyXList<int> reversed = counting(60), rotated = counting(60), joined = counting(20), full = counting(30);
    reversed.ReverseList();
    rotated.Rotate(4, 4);
    KyXList<int> other = counting(10);
    joined.Conbine(other, 0);
    // Filled again because Conbine from place 0 has taken its elements.
    other = counting(10);
    full.Conbine(other, 0);
    // The cursor started on 10 in all four lists. Joining moves it to 25 when 20 elements grow to
    // 30, but leaves it at 10 when 30 grow to 40.
    const std::pair<const KyXList<int>*, int> cases[] = {{&reversed, 50}, {&rotated, 50}, {&joined, 25}, {&full, 10}};
    for (const auto& [list, cursor] : cases)
        EXPECT_EQ(list->GetCurIndex(), cursor);
    // Value 9 stands at 59 - 9 = 50 after the reversal, so the cursor has not stayed with the
    // value 10 it was on.
    EXPECT_EQ(reversed.GetCurData(), 9);

    KyPXList<int> pointers;
    for (int i = 0; i < 60; ++i)
        pointers.Append(std::make_unique<int>(i));
    pointers.MoveTo(10);
    pointers.ReverseList();
    EXPECT_EQ(pointers.GetCurIndex(), 50);
    EXPECT_EQ(*pointers.GetCurData(), 9);
}

TEST(Sorting, KeepsTheOrderOfValuesThatCountAsEqual) {
    // 12 and 11 compare as equal, as do 21 and 20, so a stable sort keeps them in the order given.
    const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
    KyList<int> inserted{21, 12, 20, 11};
    KyList<int> merged = inserted;
    KyDynArray<int> array;
    array << inserted;
    inserted.Sort(byTens);
    merged.MergeSort(byTens);
    array.Sort(byTens);
    for (const KyDynArrayBase<int>* sorted : std::initializer_list<KyDynArrayBase<int>*>{&inserted, &merged, &array})
        EXPECT_THAT(*sorted, ElementsAre(12, 11, 21, 20));
}

TEST(Arrays, SurviveSelfAssignmentAndGrowWithDefaults) {
    KyDynArray<int> array;
    array << 1 << 2 << 3;
    // Going through const selects the copy assignment, with the array as its own source.
    array = std::as_const(array);
    EXPECT_THAT(array, ElementsAre(1, 2, 3));
    // With false, the old values are dropped instead of kept.
    array.SetLength(2, false);
    EXPECT_THAT(array, ElementsAre(0, 0));

    KyArray<int> records{1, 2, 3};
    records.SetSize(1);
    // Growing again must give a 0, not bring back the old 2.
    records.SetSize(2);
    // The argument refers to an element of the same array, so its value has to outlast the shift
    // that the insertion causes.
    records.InsertAt(0, records[1]);
    EXPECT_THAT(records, ElementsAre(0, 1, 0));
}

// Its count of users tells how many copies are alive.
using Counted = std::shared_ptr<int>;

template <class T>
class Owning : public testing::Test {};
using OwningTypes = testing::Types<KyPDList<Counted>, KyPXList<Counted>, KyDynPArray<Counted>>;
TYPED_TEST_SUITE(Owning, OwningTypes);

TYPED_TEST(Owning, DeletesOnlyWhatIsRemoved) {
    const auto token = std::make_shared<int>();
    // The token itself is one of the users, so it is subtracted.
    const auto alive = [&] { return token.use_count() - 1; };
    {
        TypeParam filled;
        for (int i = 0; i < 5; ++i)
            filled.Append(std::make_unique<Counted>(token));
        TypeParam owner = std::move(filled);
        // The comparison may take pointers or references, and sorting must neither copy nor delete
        // what is owned.
        owner.Sort([](Counted* a, Counted* b) { return a < b ? 1 : -1; });
        owner.Sort([](const Counted& a, const Counted& b) { return &a < &b ? -1 : 1; });
        owner.Move(0, 3);
        EXPECT_EQ(alive(), 5);
        // Detaching hands over ownership, so the element stays alive outside the list: after
        // DelFirst, three are owned here and one by this pointer, four in total.
        const std::unique_ptr<Counted> detached(owner.DetachAt(1));
        owner.DelFirst();
        EXPECT_EQ(alive(), 4);
        EXPECT_EQ(owner.Length(), 3);
    }
    EXPECT_EQ(alive(), 0);
}

TEST(Guards, NestAndRestore) {
    double scale = 1;
    {
        // The inner guard ends at its own brace and must bring back the outer 2, not the first
        // value 1.
        KyPushVar outer(&scale, 2);
        { KyPushVar inner(&scale, 3); }
        EXPECT_EQ(scale, 2);
    }
    EXPECT_EQ(scale, 1);
}

// The first argument is the count of values that follow. With a count of 0 the first value, 7.5,
// is returned and the 1.0 is not considered.
TEST(Minimum, LooksAtTheCountedValues) {
    EXPECT_EQ(GetMinValue(3, 7, -2, 5), -2);
    EXPECT_EQ(GetMinDouble(0, 7.5, 1.0), 7.5);
}

}  // namespace
