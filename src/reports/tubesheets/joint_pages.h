// What the expansion-joint report writers send: page headings, form pages
// (an eight-character key and a field buffer) and component breaks, through
// one small interface so that a test can record the pages a writer sends.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "util/line_format.h"

namespace hx {

class PageEvents {
  public:
    virtual ~PageEvents() = default;
    virtual void heading(int64_t kind, int64_t page) = 0;
    virtual void page(std::string_view key, std::string_view buffer) = 0;
    virtual void component_break() = 0;
};

// The report: B_PAGE_HEADING, PUT_FORM_PAGE in the writer's mode, and the
// component break of the report output library.
class ReportPageEvents final : public PageEvents {
  public:
    explicit ReportPageEvents(std::string_view mode) : mode_(mode) {}
    void heading(int64_t kind, int64_t page) override;
    void page(std::string_view key, std::string_view buffer) override;
    void component_break() override;

  private:
    std::string mode_;
};

// The fields of one page, in order; texts are kept until the page is sent.
class PageFields {
  public:
    // A value, followed by its unit-name field when `unit` is given.
    void value(std::string_view code, float v, std::string_view unit = {});
    // The value with its unit when it is above 0, else "-" ("W00L01").
    void value_or_dash(std::string_view code, float v, std::string_view unit = {});
    void text(std::string_view code, std::string_view text);
    void unit(std::string_view unit_code);
    void integer(std::string_view code, int32_t v);
    // Builds the field buffer and sends it under `key`; the fields are
    // cleared for the next page.
    void send(PageEvents& events, std::string_view key);

  private:
    std::vector<Field> fields_;
    std::deque<std::string> texts_;
};

}  // namespace hx
