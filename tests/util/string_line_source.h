// A LineSource over a text held in memory: lines end at '\n'; a last line
// without a line end is a line too.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "util/list_directed.h"

namespace hx::test {

class StringLineSource : public LineSource {
  public:
    explicit StringLineSource(std::string text) : text_(std::move(text)) {}

    bool next_line(std::string& line) override {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) {
            line.assign(text_, pos_, std::string::npos);
            pos_ = text_.size();
        } else {
            line.assign(text_, pos_, end - pos_);
            pos_ = end + 1;
        }
        ++lines_given_;
        return true;
    }

    std::size_t lines_given() const { return lines_given_; }

  private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t lines_given_ = 0;
};

}  // namespace hx::test
