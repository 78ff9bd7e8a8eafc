// The generated references of docs/: the committed files are what the
// generator makes of the message catalogue and the input check's tables, and
// the item reference says the limits, codes and defaults the check applies.
#include "reference_docs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "test_files.h"

namespace hx {
namespace {

const std::string kDocs = std::string(HX_SOURCE_DIR) + "/docs/";
constexpr const char* kRegenerate =
    " is stale: regenerate it with cmake --build build/<preset> --target docs";

TEST(ReferenceDocs, TheCommittedFilesAreWhatTheGeneratorMakes) {
    ASSERT_FALSE(hxcli::message_catalog().empty());
    EXPECT_TRUE(hx::test::read_text_file(kDocs + "messages.md") ==
                messages_reference(hxcli::message_catalog()))
        << "docs/messages.md" << kRegenerate;
    EXPECT_TRUE(hx::test::read_text_file(kDocs + "items.md") == items_reference())
        << "docs/items.md" << kRegenerate;
}

// The line of the table row of item `item` that contains `part`, or empty.
std::string row_with(const std::string& doc, int item, const std::string& part) {
    std::istringstream in(doc);
    const std::string start = "| " + std::to_string(item) + " |";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return line;
    return {};
}

TEST(ReferenceDocs, ItemRowsGiveLimitsCodesAndDefaultsInBothUnitSets) {
    const std::string doc = items_reference();
    struct Case {
        int item;
        const char* part;
    };
    const Case cases[] = {
        // The design pressure: -16 to 3000 psi, held in pascals.
        {7, "| ShellDesPress | psi, bar | -16 to 2999.38 psi (-1.10316 to 206.8 bar) |"},
        // Temperatures through the offset: -200 to 800 degC.
        {5, "-328 to 1472 F (-200 to 800 C)"},
        // A code item with the meanings of its codes.
        {15, "codes 0 to 3: 1 no radiography; 2 spot radiography; 3 full radiography | 0 |"},
        // A range-checked item with codes, and an item the check does not
        // look at with its codes.
        {2, "| 1 to 4: 1 ASME Section VIII; "},
        {1, "| UnitSet | 1 US customary units; 2 SI units; 3 metric units |"},
        // A check made only under a condition of another item.
        {3, "| 3 | item 23 < 2; item 333 = 2 |"},
        {3, "| 1 | item 23 < 2; not (item 333 = 2) |"},
        // The default of the run kind and the design-code selector.
        {23, "| 1 | always |"},
    };
    for (const Case& c : cases)
        EXPECT_NE(row_with(doc, c.item, c.part), "") << c.item << ": " << c.part;
}

TEST(ReferenceDocs, MessageRowsShowThePlaceholdersAndTheirUnits) {
    const std::vector<hxcli::MessageText> catalog = {{24, "Gap {1:len} below {2:len}."},
                                                     {873, "Value {1} of {2:press}."}};
    const std::string doc = messages_reference(catalog);
    EXPECT_NE(doc.find("| 24 | Gap *v1* (in or mm) below *v2* (in or mm). |\n"), std::string::npos)
        << doc;
    EXPECT_NE(doc.find("| 873 | Value *v1* of *v2* (psi or N/mm2). |\n"), std::string::npos);
    EXPECT_NE(doc.find("2 message numbers."), std::string::npos);
}

}  // namespace
}  // namespace hx
