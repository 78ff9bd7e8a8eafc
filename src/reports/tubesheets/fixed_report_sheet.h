// A page of the fixed-tubesheet report built field by field, for the pages
// whose fields each choose between a value, a dash and a text: the field
// count of such a page is checked against its form through a PageTable of
// one-field rows (fixed_count_table).
#pragma once

#include <array>
#include <string_view>

#include "reports/page/page_engine.h"

namespace hx {

class FixedSheet {
  public:
    // A value with its unit name (`unit` empty: none).
    void num(float x, std::string_view code, std::string_view unit = {},
             FieldRule rule = FieldRule::Always) {
        v_.value[0] = x;
        const std::array<PageField, 1> f{val(0, code, unit, rule)};
        page_.add(f, v_);
    }
    // A value, or a dash when `shown` is false.
    void num_or_dash(bool shown, float x, std::string_view code, std::string_view unit = {}) {
        if (shown)
            num(x, code, unit);
        else
            dash();
    }
    void text(std::string_view t, std::string_view code) {
        v_.text[0] = t;
        const std::array<PageField, 1> f{txt(0, code)};
        page_.add(f, v_);
    }
    void unit(std::string_view code) {
        const std::array<PageField, 1> f{unit_name(code)};
        page_.add(f, v_);
    }
    void dash() { text("-", "W00L01"); }
    int fields() const { return page_.form_fields(); }
    void send(std::string_view mode, std::string_view key) { page_.send(mode, key); }

  private:
    PageBuilder page_;
    PageValues v_;
};

// The one-field row of the count tables.
inline constexpr std::array<PageField, 1> kFixedOneField{val(0, "E00L0000")};

}  // namespace hx
