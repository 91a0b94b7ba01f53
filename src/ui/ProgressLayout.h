#pragma once

// The Progress page of My letters, in twips of the page: the days shown and
// the report's controls across the top, the chart of the days with its
// summary under it, the table of each letter, and what the report did at
// the foot. The page stands in My letters where the boxes and the confusions
// stand on the letters' page, above the window's row of buttons, and follows
// the window's zoom as its controls do.

#include "ui/ControlRow.h"

namespace progresslayout
{

inline constexpr int kPageWidth = 11280;
inline constexpr int kPageHeight = 6260;
// Where the page stands in My letters, in twips of the window.
inline constexpr int kPageTop = 150;

inline constexpr TwipsPlace kDaysShownLabel{270, 60, 1680, 360};
inline constexpr TwipsPlace kDaysShownChoice{1980, 60, 2400, 360};
inline constexpr TwipsPlace kAllLearnersBox{6780, 60, 2250, 360};
inline constexpr TwipsPlace kExportButton{9150, 45, 1860, 390};
inline constexpr TwipsPlace kDaysChart{270, 480, 10740, 2340};
inline constexpr TwipsPlace kSummaryLine{270, 2850, 10740, 420};
inline constexpr TwipsPlace kTableHint{270, 3300, 10740, 270};
inline constexpr TwipsPlace kLetterTable{270, 3600, 10740, 2070};
// Three lines, for the folder a report could not be written to.
inline constexpr TwipsPlace kReportLine{270, 5700, 10740, 560};
// With nobody chosen, the note stands where the chart and the table would.
inline constexpr TwipsPlace kNobodyNote{270, 540, 10740, 2700};

inline constexpr FontChoice kLabelFont{"Georgia", 9.75, true};
inline constexpr FontChoice kTextFont{"Georgia", 8.25};
inline constexpr FontChoice kSummaryFont{"Georgia", 8.25, true};
inline constexpr FontChoice kNoteFont{"Arial", 12, true};

// The table's columns as shares of its width, the letter's first, in
// thousandths; the time takes what is left.
inline constexpr int kColumnShares[] = {110, 120, 130, 110, 0, 150, 150};

} // namespace progresslayout
