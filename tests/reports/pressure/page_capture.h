// The pages a report writer sends, caught at the page engine in place of
// the form-page writer: each page's key and its field values in order
// (leading and trailing blanks removed; a number and its unit name are one
// value).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/engine_state.h"
#include "data/line_format_state.h"
#include "data/record_word_ref.h"
#include "reports/page/page_engine.h"
#include "util/vocabulary.h"

namespace hx::test {

struct SentPage {
    std::string key;
    std::vector<std::string> values;
};

inline std::vector<SentPage>& sent_pages() {
    static std::vector<SentPage> pages;
    return pages;
}

inline std::string trimmed(std::string s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

inline void catch_page(std::string_view key, std::span<const char> buffer) {
    SentPage page;
    page.key = std::string(key);
    std::string current;
    for (char ch : buffer) {
        if (ch == kRecordEndMark) break;
        if (ch == kFieldSeparator) {
            page.values.push_back(trimmed(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    sent_pages().push_back(std::move(page));
}

// The number a printed value begins with (its unit name follows it).
inline double number(const std::string& s) {
    return std::stod(s.substr(0, s.find(' ')));
}

// The keys of the pages sent, in order.
inline std::vector<std::string> sent_keys() {
    std::vector<std::string> keys;
    for (const SentPage& p : sent_pages()) keys.push_back(p.key);
    return keys;
}

// The first page sent under `key` (a test failure when there is none).
inline const SentPage& sent_page(const std::string& key) {
    for (const SentPage& p : sent_pages())
        if (p.key == key) return p;
    ADD_FAILURE() << key << " not sent";
    static const SentPage none;
    return none;
}

// Entry `entry` of block `block` of the report vocabulary set to `text`.
inline void set_bvos_entry(int block, int entry, std::string_view text) {
    std::span<char> e = bvos_entry_chars(block, entry);
    std::fill(e.begin(), e.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), e.size()), e.begin());
}

class PageCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        sent_pages().clear();
        set_page_sink(&catch_page);
    }
    void TearDown() override {
        set_page_sink(nullptr);
        sent_pages().clear();
        reset_run_state(engine());
    }
    // Record r word w of the read buffers.
    static float& word(int r, int w) {
        return word_written(engine().records.read.word, 100 * (r - 1) + w);
    }
};

}  // namespace hx::test
