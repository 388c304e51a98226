#pragma once

#include "smoke/books/BookReport.h"
#include "smoke/model/CFPYProject.h"

// What the two books say, apart from how each lays it out.

// A cell of a table. A figure is a number as its format printed it, which a workbook keeps as the number.
struct BookCell {
    BookCell(CString text = {}, bool isFigure = false) : text(std::move(text)), isFigure(isFigure) {}
    BookCell(const char* text) : text(text) {}

    CString text;
    bool isFigure = false;
};
using BookRow = std::vector<BookCell>;

struct DoorTable {
    CString title;                // may be empty
    std::vector<BookRow> rows;    // the header first; none for an empty list
    bool besidePrevious = false;  // where the book has the room
};

// The block of one location or zone.
struct Detail {
    BookRow header;
    std::vector<DoorTable> doorTables;
    CStringArray lines;
};

inline constexpr const char* kComputedAppendixNote = "注：附录B数值系按公式推算，并非抄录自标准，请对照标准核实。";
inline constexpr const char* kStandards[] = {"《建筑防烟排烟系统技术标准》GB51251-2017",
                                             "《汽车库、修车库、停车场设计防火规范》GB50067-2014"};

// Turns records into texts. Every number passes through it, so none that is flawed is printed as a result.
class BookText {
public:
    explicit BookText(BookType type) : m_isWord(type == BookType::Word) {}

    // The cells after the system's name.
    BookRow SummaryRow(const CFPYJiXieFangYanSubSys& location);
    BookRow SummaryRow(const CFPYJiXiePaiYanSubSys& zone);
    BookRow SummaryRow(const CFPYZiRanPaiYanSubSys& zone);

    Detail DetailOf(const CFPYJiXieFangYanSubSys& location);
    Detail DetailOf(const CFPYJiXiePaiYanSubSys& zone);
    Detail DetailOf(const CFPYZiRanPaiYanSubSys& zone);

    // The locations that can be written; the others are reported.
    template <class System>
    std::vector<const typename System::Child*> LocationsOf(const System& system) {
        std::vector<const typename System::Child*> locations;
        for (const auto& location : system.children) {
            if (location && location->HasRecordOfItsType())
                locations.push_back(location.get());
            else if (location)
                Report(location->GetName(), "缺少计算数据，未输出");
        }
        return locations;
    }

    // The note under the mechanical exhaust summary, then the zones it concerns; nothing when no zone needs it.
    CStringArray ComputedAppendixNote(const CFPY_JXPY& manager);
    const CStringArray& Problems() const { return m_problems; }

private:
    void Report(const CString& location, const CString& problem);
    // The text with the figure, or what stands for a flawed one, in its placeholder.
    CString Print(const CString& format, const Figure& figure);
    CString Print(const Figure& figure) { return Print("%.3f", figure); }
    // A flawed figure gives its word, which is no figure.
    BookCell Number(const CString& format, const Figure& figure) { return {Print(format, figure), figure.IsSound()}; }
    BookCell Number(const Figure& figure) { return Number("%.3f", figure); }
    static BookCell Count(int count) { return {Format("%d", count), true}; }
    const char* ByBook(const char* excel, const char* word) const { return m_isWord ? word : excel; }

    void Begin(const CFPYObject& location);
    Detail Finish();
    // A heading starts the numbering of the lines afresh.
    void Heading(const CString& text);
    void Line(const CString& text);
    void Line(const CString& format, const Figure& figure) { Line(Print(format, figure)); }
    void Unnumbered(const CString& text) { m_detail.lines.push_back(text); }

    void AddDoorTable(const CString& title, const DoorList& doors, bool withOpening, bool besidePrevious = false);
    void AddOpenDoorLines(double doorArea, double velocity, int openFloors);
    void AddOutletLines(const SFPYFKJSInfo& outlet);
    void AddTableVolumeLine(double volume);
    void AddSupplyResults(const Figure& volume, double correction);
    void AddFrontRoom(const SFPYJixFY_QianShiInfo& room);
    void AddStairwell(const SFPYJixFY_LouTiJianInfo& stairwell);
    void AddRefugeResults(const CString& formula, const SFPYInfo& record);

    void AddZoneHeader(const SFPYJiXiePY_DataInfo& zone);
    void AddSprinklerLine(const SFPYJiXiePY_DataInfo& zone);
    void AddStoreyLine(const SFPYJiXiePY_DataInfo& zone);
    void AddPlumeLines(const SFPYJiXiePY_DataInfo& zone);
    void AddPlumeFormulas(const SFPYJiXiePY_DataInfo& zone, const char* firstLineEnd, const char* thirdLineEnd);
    void AddMechanicalParameters(const SFPYJiXiePY_DataInfo& zone);
    void AddMechanicalFormulas(const SFPYJiXiePY_DataInfo& zone, int placeType);
    void AddMechanicalResults(const SFPYJiXiePY_DataInfo& zone, int placeType);
    void AddTallRoomParameters(const SFPYZiRanPY_DataInfo& zone);
    void AddTallRoom(const SFPYZiRanPY_DataInfo& zone, int placeType);
    void AddLowRoomOrCorridor(const SFPYZiRanPY_DataInfo& zone);
    void AddNaturalAtrium(const SFPYZiRanPY_DataInfo& zone);

    bool m_isWord;
    CStringArray m_problems;
    CString m_location;
    CStringArray m_badInputs;
    Detail m_detail;
    int m_lastNumber = 0;
};
