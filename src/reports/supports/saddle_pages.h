// The pages of the saddle report: the Zick stress pages and the saddle design
// pages, their tables, and what the two page families share.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "parts/assembly/saddle_record.h"
#include "reports/page/page_engine.h"

namespace hx::saddle {

// A field from a word of the saddle record (component 47), named by its
// sadrec word counted through the records.
constexpr PageField srec(int word, std::string_view code, std::string_view unit = {},
                         FieldRule rule = FieldRule::Always) {
    return rec(sadrec::record_of(word), sadrec::word_in_record(word), code, unit, rule);
}

// Send the head blocks of `table` under `key`; where `standin` holds a
// non-empty block of the same size at a block's place, that block is sent
// in its place (a dash form, or a path that shows other fields).
void send_page(std::string_view mode, std::string_view key, const PageTable& table,
               const PageValues& values, std::span<const FieldBlock> standin = {});

// How a stress is held against its allowable.
enum class Check { Above, Below, Magnitude };
// The verdict printed after a checked value: "ok", or "OVERSTRESS" when a
// value passes its allowable the way `check` says.
std::string_view verdict(float v1, float v2, float allowable, Check check);

// The name of material `code`; blank when no material is given (code 0).
std::string material_name(float code);

// What ends Zick's span L at saddle 1 or 2 (the text of the geometry
// page): a formed head when the analysis has its depth H; else the
// tubesheet where the shell ends at one (the front end of a unit with a
// tube side, both ends of a fixed-tubesheet unit, equipment kind 1), or
// an end taken flat (H = 0).
std::string_view span_end_text(int saddle, float head_depth, float equipment_kind);

// The saddle design pages (design-code selector 1), after the Zick pages.
void send_design_pages(std::string_view mode, bool rich);

extern const PageTable kGeometryTable;     // B_MB0032
extern const PageTable kBendingTable;      // B_MB0033, B_MB0134
extern const PageTable kRingDataTable;     // B_MB0135
extern const PageTable kRingStressTable;   // B_MB0136
extern const PageTable kHornTable;         // B_MB0034
extern const PageTable kHeadTable;         // B_MB0035
extern const PageTable kSaddleLoadsTable;  // B_AC0047
extern const PageTable kSplittingTable;    // B_AC0048
extern const PageTable kRibsTable;         // B_AC0049
extern const PageTable kWearBoltsTable;    // B_AC0050
extern const PageTable kWebColumnTable;    // B_AC0051
extern const PageTable kRibColumnTable;    // B_AC0068

}  // namespace hx::saddle
