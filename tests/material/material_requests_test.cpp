// The material requests a design run keeps: a repeated request is answered
// bit for bit as a fresh fetch answers it, a request that reports, asks or
// substitutes is fetched again each time, and an answer of the local
// material files (which depends on the requests before it) is never kept.
#include "material/material_requests.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "material/mat_prop.h"
#include "material/mat_prop_internal.h"
#include "material/material_data.h"
#include "material/material_fixture.h"
#include "platform/matlib/matlib.h"
#include "run/messages.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;
using test::set_text;

uint32_t bits(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// One request with the run values it is made under.
struct Request {
    int64_t kind;
    float code, temperature, size_a = 0, size_b = 0;
    int units = 1;
    float code_option = 1, icomp = 5, x1105 = 0, x1106 = 0, currency = 0;
};

// Everything a fetch leaves that a later routine can read: the result words
// and name (as bit patterns and characters), the temperature argument, the
// router's group, and the message memory with its last-emitted state.
struct Outcome {
    std::array<uint32_t, 30> words{};
    std::string name;
    uint32_t temperature = 0;
    bool group_2000 = false, group_3000 = false;
    std::vector<int64_t> messages;  // number and component of each entry
    bool found = false;
    int64_t last_kind = 0, last_component = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << "w1 " << std::hex << o.words[0] << std::dec << " name '" << o.name << "' t " << std::hex
       << o.temperature << std::dec << " messages " << o.messages.size() << " found " << o.found
       << " last " << o.last_kind << "/" << o.last_component;
    return os;
}

class RunRequests : public test::MaterialFixture {
  protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        use_library(true);  // a code edition: the ASME codes go to the material library
        MaterialRecord plate = make_record(1015);
        set_text(plate, 1, "TEST PLATE 1015");
        set_text(plate, 81, "SA-1015 PLATE");
        set_text(plate, 205, "G5 T2");
        set_text(plate, 213, "K01015");
        plate.set_word(4, 51);
        plate.set_word(10, 2.5f);  // price
        plate.set_word(20, 30);
        plate.set_word(21, 60);
        plate.set_word(29, 1);
        set_table(plate, 146, -20, 100, 50, 650,
                  {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 18.8f});
        set_table(plate, 181, -20, 100, 50, 300, {30, 29, 28, 27, 26});
        set_table(plate, 281, -20, 100, 50, 300, {60, 60, 59, 58, 57});
        set_table(plate, 206, 70, 100, 50, 400, {6.5f, 6.6f, 6.7f, 6.8f, 6.9f, 7.0f});
        set_table(plate, 231, 70, 100, 100, 500, {29.4f, 28.8f, 28.3f, 27.7f, 27.0f});
        MaterialRecord sub = make_record(1107);
        set_text(sub, 1, "SUBSTITUTE 1107");
        set_table(sub, 181, -20, 100, 100, 500, {32, 30, 28, 26, 24});
        MaterialRecord thick = make_record(1016);  // no tables: every value is missing
        set_text(thick, 1, "SIZED PLATE 1016");
        thick.set_word(4, 51);
        thick.set_word(12, 0.5f);
        thick.set_word(13, 2.0f);
        thick.set_word(14, 1017);
        thick.set_word(15, 1018);
        MaterialRecord bolt = make_record(1159);
        bolt.set_word(4, 165);
        bolt.set_word(13, 2.5f);
        bolt.set_word(27, 2.5f);
        set_table(bolt, 146, -20, 100, 50, 450, {25, 25, 25, 25, 25, 25, 25, 20});
        install_pair("N_ASMEI", "N_ASMEP",
                     {{1015, plate}, {1107, sub}, {1016, thick}, {1159, bolt}});
        MaterialRecord en = make_record(24500, 2.0f);
        set_text(en, 1, "EN PLATE 24500");
        en.set_word(4, 40);
        en.set_word(13, 40.0f);
        en.set_word(15, 24501);
        set_table(en, 146, 20, 50, 50, 300, {140, 135, 130, 125, 120, 115});
        install_pair("N_ENI", "N_ENP", {{24500, en}});
        MaterialRecord adm = make_record(3001);
        set_text(adm, 1, "GROUP 3000 PLATE");
        set_table(adm, 146, -20, 100, 50, 300, {15, 15, 14, 13, 12});
        install_pair("N_ADMI", "N_ADMP", {{3001, adm}});
        load_prompt_vocabulary();
    }

    // A new design run on the same material files, with a code edition for
    // the allowable-stress table notes.
    void next_run() {
        new_run();
        clear_prompt_answers();
        load_prompt_vocabulary();
        A(30, 8) = 1;
    }

    static Outcome fetch(const Request& r) {
        set_units(r.units);
        RC(rc::CODE_OPTION) = r.code_option;
        RC(rc::ICOMP) = r.icomp;
        RC(102) = r.currency;
        X(1105) = r.x1105;
        X(1106) = r.x1106;
        // A text left by an earlier routine: a kind that writes no text keeps it.
        engine().material.result_name = "LEFT BY AN EARLIER ROUTINE";
        float t = r.temperature;
        B_GET_MAT_PROP(r.kind, r.code, t, r.size_a, r.size_b);
        Outcome o;
        for (int n = 1; n <= 30; ++n) o.words[static_cast<std::size_t>(n - 1)] = bits(word(n));
        o.name = std::string(engine().material.result_name.view());
        o.temperature = bits(t);
        o.group_2000 = engine().matdb.group_2000;
        o.group_3000 = engine().matdb.group_3000;
        const MESSAGE_MEMORY& m = engine().messages;
        for (int i = 1; i <= 100 && m.component(i) != 0; ++i) {
            o.messages.push_back(m.number(i));
            o.messages.push_back(m.component(i));
        }
        o.found = m.found;
        o.last_kind = m.last_kind;
        o.last_component = m.last_component;
        return o;
    }

    // The outcomes of the requests in one design run: each fetched afresh
    // (the run's kept requests forgotten before each), or with the requests
    // the run keeps.
    std::vector<Outcome> play(const std::vector<Request>& requests, bool fresh) {
        next_run();
        std::vector<Outcome> out;
        for (const Request& r : requests) {
            if (fresh) matlib_new_run();
            out.push_back(fetch(r));
        }
        return out;
    }

    void expect_alike(const std::vector<Request>& requests) {
        const std::vector<Outcome> fresh = play(requests, true);
        const std::vector<Outcome> kept = play(requests, false);
        ASSERT_EQ(fresh.size(), kept.size());
        for (std::size_t i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(kept[i], fresh[i])
                << "request " << i << ": kind " << requests[i].kind << " code " << requests[i].code
                << " at " << requests[i].temperature;
    }
};

// Every kind of request, under the run values each reads, asked three times
// in one run (twice in the order given, then backwards): each answer is the
// fresh fetch's, bit for bit, and the repeats add no kept request, so they
// were all served from what the first asking left. The table holds
// requests the libraries answer whole (kept) and others: a value asked for
// and substituted, an unknown material, a bolt beyond its last size, an
// allowable stress above its table, the plain material, and codes that go on
// to the local files (the 3000 group, an EN code that the EN library lacks).
TEST_F(RunRequests, RepeatedRequestsAreAnsweredAsAFreshFetch) {
    std::vector<Request> table;
    for (int64_t kind = 1; kind <= 17; ++kind) table.push_back({kind, 1015, 300});
    // Allowable stress 1015 at 400 F with item 1105 = 2 (rule A when the
    // code option's integer part is 1).
    const auto rule_a = [](float code_option, float icomp) {
        return Request{.kind = 5,
                       .code = 1015,
                       .temperature = 400,
                       .code_option = code_option,
                       .icomp = icomp,
                       .x1105 = 2};
    };
    const std::vector<Request> more = {
        {5, 1015, 625},
        {5, 1015, std::nextafter(625.0f, 700.0f)},
        {5, 1015, 700},  // above the table's 650 F: error 757
        {7, 1015, 0.0f},
        {7, 1015, -0.0f},
        // Rule A (item 1105 = 2 under code option 1): 80 % of the
        // room-temperature yield, and none for components 101-106.
        {.kind = 5, .code = 1015, .temperature = 400, .x1105 = 2, .x1106 = 80},
        {.kind = 5, .code = 1015, .temperature = 400, .icomp = 101, .x1105 = 2, .x1106 = 80},
        {.kind = 5, .code = 1015, .temperature = 400, .icomp = 101, .x1105 = 2, .x1106 = 90},
        {.kind = 5, .code = 1015, .temperature = 400, .x1105 = 2, .x1106 = 0},
        {.kind = 5, .code = 1015, .temperature = 400, .code_option = 4, .x1105 = 2},
        {.kind = 5, .code = 1015, .temperature = 400, .code_option = 4, .icomp = 101, .x1105 = 2},
        // Rule A under code option 1.5 (its integer part 1), for two
        // components; not under option 2 nor 0.5.
        rule_a(1.5f, 5),
        rule_a(1.5f, 101),
        rule_a(2, 101),
        rule_a(0.5f, 101),
        {.kind = 5, .code = 1015, .temperature = 150, .units = 2},
        {.kind = 8, .code = 1015, .temperature = 150, .units = 2},
        {.kind = 1, .code = 1015, .temperature = 150, .units = 3, .currency = 3},
        {.kind = 1, .code = 1015, .temperature = 150, .units = 3, .currency = 5},
        // Sizes: the substitute codes, the temperature 9999 under option 3.
        {11, 1016, 100, 0.25f},
        {11, 1016, 100, 3.0f},
        {12, 1016, 100, 3.0f},
        {.kind = 11, .code = 1016, .temperature = 100, .size_a = 0.25f, .code_option = 3},
        {11, 1159, 100, 0, 2.0f},
        {11, 1159, 100, 0, 3.0f},  // beyond the bolt's last size: warning 778
        {6, 1016, 300},            // no yield: asked, cancelled, substituted (922)
        {5, 1016, 300},
        {1, 1200, 100},  // no such material: error 108
        {.kind = 5, .code = 24500, .temperature = 100, .units = 2},
        {.kind = 12, .code = 24500, .temperature = 100, .size_a = 50, .units = 2},
        {.kind = 3, .code = 24500, .temperature = 100, .units = 2},
        {.kind = 5, .code = 24600, .temperature = 100, .units = 2},  // not in the EN library
        {5, 3001, 200},
        {3, 3001, 200},
        {5, 500, 200},
        {3, 1668, 100},
        {5, 1668, 100},
    };
    table.insert(table.end(), more.begin(), more.end());
    std::vector<Request> asked = table;
    asked.insert(asked.end(), table.begin(), table.end());
    asked.insert(asked.end(), table.rbegin(), table.rend());
    expect_alike(asked);

    next_run();
    for (const Request& r : table) fetch(r);
    const std::size_t kept = material_requests_kept();
    EXPECT_GT(kept, table.size() / 2);
    for (const Request& r : table) fetch(r);
    EXPECT_EQ(material_requests_kept(), kept);
}

// A request that emits a message emits it again each time it is made: the
// second request for the unknown material 1200 finds error 108 already
// remembered for component 5 (`found`), after a warning of component 6 came
// between; a kept answer would have left the warning's state.
TEST_F(RunRequests, ARequestThatReportsReportsEachTime) {
    const Request unknown{1, 1200, 100};
    const Request bolt{.kind = 11, .code = 1159, .temperature = 100, .size_b = 3.0f, .icomp = 6};
    const std::vector<Outcome> kept = play({unknown, bolt, unknown}, false);
    EXPECT_EQ(kept[0].messages, (std::vector<int64_t>{108, 5}));
    EXPECT_FALSE(kept[0].found);
    EXPECT_EQ(kept[1].messages, (std::vector<int64_t>{108, 5, 778, 6}));
    EXPECT_EQ(kept[1].last_component, 6);
    EXPECT_TRUE(kept[2].found);
    EXPECT_EQ(kept[2].last_component, 5);
    EXPECT_EQ(kept[2].last_kind, msg::ERROR + 1);
    EXPECT_EQ(material_requests_kept(), 0u);
}

// The answers of the local material files depend on the requests before
// them: the router holds the last ten records read and the index of the
// pair loaded last, in which a code of no pair is sought. Without a code
// edition the ASME codes are read there too. Plate 1015 is read (the ASME
// index loaded), then ten materials of the 3000 group push it out of the
// records held; after a request for the unknown 9500 (error 108, and the
// router's group none again, as at the first request for 1015) the plate
// asked again loads the ASME index again, in which the EN code 24500 (no
// pair of its own) is then found: word 1 = 24500 and no further error 108.
// Had the repeated request for 1015 been served from a kept answer, the
// 3000 group's index would still be loaded and 24500 not found.
TEST_F(RunRequests, LocalAnswersAreNeverKept) {
    use_library(false);
    std::vector<std::pair<int, MaterialRecord>> group;
    for (int code = 3001; code <= 3010; ++code) group.push_back({code, make_record(code)});
    install_pair("N_ADMI", "N_ADMP", group);
    MaterialRecord plate = make_record(1015);
    set_table(plate, 146, -20, 100, 50, 650, {20, 20, 20, 20, 20});
    install_pair("N_ASMEI", "N_ASMEP", {{1015, plate}, {24500, make_record(24500)}});
    install_pair("N_ENI", "N_ENP", {});  // the EN library lacks 24500
    std::vector<Request> asked = {{5, 1015, 300}};
    for (int code = 3001; code <= 3010; ++code) asked.push_back({1, static_cast<float>(code), 70});
    asked.push_back({1, 9500, 70});  // no such material; the router's group is none again
    asked.push_back({5, 1015, 300});
    asked.push_back({1, 24500, 70});
    const std::vector<Outcome> kept = play(asked, false);
    EXPECT_EQ(kept.back().words[0], bits(24500.0f));
    EXPECT_EQ(kept.back().messages, (std::vector<int64_t>{108, 5}));  // 9500's only
    EXPECT_EQ(material_requests_kept(), 0u);
    expect_alike(asked);
}

// The next design run forgets the requests kept: with the plate's
// allowable stress at 650 F changed from 18.8 to 17.8 ksi between the runs,
// the request at 625 F gives (19.4 + 18.8) / 2 = 19.1 ksi in the first run,
// again from the kept answer, and (19.4 + 17.8) / 2 = 18.6 ksi in the next.
TEST_F(RunRequests, TheNextRunForgetsTheKeptRequests) {
    next_run();
    const Request r{5, 1015, 625};
    for (int i = 0; i < 2; ++i) {
        fetch(r);
        EXPECT_NEAR(word(1), 19100.0f, 0.2f);
    }
    EXPECT_EQ(material_requests_kept(), 1u);
    MaterialRecord changed = make_record(1015);
    changed.set_word(4, 51);
    set_table(changed, 146, -20, 100, 50, 650,
              {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 17.8f});
    install_pair("N_ASMEI", "N_ASMEP", {{1015, changed}});
    next_run();
    EXPECT_EQ(material_requests_kept(), 0u);
    fetch(r);
    EXPECT_NEAR(word(1), 18600.0f, 0.2f);
}

// The host's code year is seen by the next request, in the same run and in
// the next: plate 1015's allowable stress at 300 F (20 ksi on the table from
// -20 F to 650 F: 20000 psi) asked under a code edition comes from the ASME
// library and is kept, and asked again is served from the run's kept answer;
// with the host's year set to none (no edition, no material library) the
// same request reads the local material files at once, each time, also in
// the next run; under the edition again it is kept and served anew.
TEST_F(RunRequests, TheHostsCodeYearIsSeenByTheNextRequest) {
    const Request r{5, 1015, 300};
    next_run();
    const uint64_t local = local_material_requests();
    for (int i = 0; i < 2; ++i) {
        fetch(r);
        EXPECT_EQ(word(1), 20000.0f);
    }
    EXPECT_EQ(material_requests_kept(), 1u);
    EXPECT_EQ(local_material_requests(), local);

    use_library(false);
    for (int i = 1; i <= 2; ++i) {
        fetch(r);
        EXPECT_EQ(word(1), 20000.0f);
        EXPECT_EQ(local_material_requests(), local + i);
    }
    next_run();
    fetch(r);
    EXPECT_EQ(local_material_requests(), local + 3);
    EXPECT_EQ(material_requests_kept(), 0u);

    use_library(true);
    for (int i = 0; i < 2; ++i) {
        fetch(r);
        EXPECT_EQ(word(1), 20000.0f);
    }
    EXPECT_EQ(material_requests_kept(), 1u);
    EXPECT_EQ(local_material_requests(), local + 3);
}

// The table of kept requests finds each of many requests, among them ones
// that differ in one field only (the last bit of the temperature, the sign
// of zero, the kind, a size, the router's group, the context), across its
// growth; a request not kept is not found, and the next run finds none.
TEST(RunMaterialRequests, FindsEachKeptRequestExactly) {
    RunMaterialRequests table;
    matlib_new_run();
    std::vector<MaterialRequestKey> keys;
    for (uint32_t i = 0; i < 1500; ++i) {
        MaterialRequestKey q;
        q.material =
            request_word(bits(1001.0f + static_cast<float>(i % 7)),
                         bits(100.0f + static_cast<float>(i / 7)) ^ (i % 3 == 0 ? 1u : 0u));
        q.kind = 1 + i % 17 + (i % 5 == 0 ? 0x100u : 0u);
        q.extra = i % 11 == 0 ? request_word(bits(0.5f), 0) : 0u;
        keys.push_back(q);
    }
    MaterialRequestKey zero;
    zero.material = request_word(bits(1015.0f), 0);
    MaterialRequestKey minus_zero = zero;
    minus_zero.material = request_word(bits(1015.0f), bits(-0.0f));
    keys.push_back(zero);
    keys.push_back(minus_zero);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        MaterialAnswer a;
        a.result(1) = static_cast<float>(i);
        table.keep(keys[i], a);
    }
    ASSERT_EQ(table.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const MaterialAnswer* a = table.find(keys[i]);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->result(1), static_cast<float>(i));
    }
    MaterialRequestKey other = keys[0];
    other.kind += 1u << RunMaterialRequests::kContextShift;  // another context
    EXPECT_EQ(table.find(other), nullptr);
    matlib_new_run();
    EXPECT_EQ(table.find(keys[0]), nullptr);
    EXPECT_EQ(table.size(), 0u);
}

// A probe that starts at the last of the slots a key can start at goes on
// past them without wrapping around: 100 requests (of a table of 256 such
// slots, which holds 127 before it grows) that all start there are each
// found, with their answers, as are requests that start at the first slot;
// a request not kept that starts there too is not found.
TEST(RunMaterialRequests, FindsRequestsThatStartAtTheTablesEdge) {
    RunMaterialRequests table;
    matlib_new_run();
    table.forget_if_new_run();
    const std::size_t last = table.first_slots() - 1;
    std::vector<MaterialRequestKey> at_last, at_first;
    MaterialRequestKey q;
    q.kind = 5;
    for (uint32_t t = 0; at_last.size() < 101 || at_first.size() < 20; ++t) {
        q.material = request_word(bits(1015.0f), t);
        const std::size_t s = table.first_slot(q);
        if (s == last && at_last.size() < 101) at_last.push_back(q);
        if (s == 0 && at_first.size() < 20) at_first.push_back(q);
    }
    const MaterialRequestKey not_kept = at_last.back();
    at_last.pop_back();
    std::vector<MaterialRequestKey> keys = at_last;
    keys.insert(keys.end(), at_first.begin(), at_first.end());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        MaterialAnswer a;
        a.result(1) = static_cast<float>(i);
        table.keep(keys[i], a);
    }
    ASSERT_EQ(table.first_slots(), last + 1);  // the table did not grow
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const MaterialAnswer* a = table.find_in_run(keys[i]);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->result(1), static_cast<float>(i));
    }
    EXPECT_EQ(table.find_in_run(not_kept), nullptr);
}

// The contexts of a run's requests are numbered in the order they first
// come, the same context keeping its number when others came between; the
// next run numbers them afresh (the last context of the run before first).
// Past kMostContexts a new context gets no number, and a request of it is
// not kept.
TEST(RunMaterialRequests, NumbersTheContextsOfARun) {
    RunMaterialRequests table;
    matlib_new_run();
    table.forget_if_new_run();
    const auto context = [](uint32_t currency) {
        MaterialRequestContext c;
        c.option_units = request_word(bits(1.0f), bits(1.0f));
        c.selector_currency = request_word(0, bits(static_cast<float>(currency)));
        c.code_year = 2023;
        return c;
    };
    EXPECT_EQ(table.context_number(MaterialRequestContext{}), 0u);  // the table's first
    EXPECT_EQ(table.context_number(context(1)), 1u);
    EXPECT_EQ(table.context_number(context(2)), 2u);
    EXPECT_EQ(table.context_number(context(2)), 2u);  // the current one
    EXPECT_EQ(table.context_number(context(1)), 1u);
    MaterialRequestContext year = context(1);
    year.code_year = 2021;
    EXPECT_EQ(table.context_number(year), 3u);
    matlib_new_run();
    table.forget_if_new_run();
    EXPECT_EQ(table.context_number(year), 0u);
    EXPECT_EQ(table.context_number(context(2)), 1u);

    for (uint32_t n = 2; n < RunMaterialRequests::kMostContexts; ++n)
        ASSERT_EQ(table.context_number(context(n + 1)), n);
    const uint32_t none = table.context_number(context(RunMaterialRequests::kMostContexts + 1));
    EXPECT_EQ(none, RunMaterialRequests::kMostContexts);
    EXPECT_EQ(table.context_number(context(2)), 1u);  // the numbered ones keep theirs
    MaterialRequestKey q;
    q.material = request_word(bits(1015.0f), bits(100.0f));
    q.kind = 5 | (uint64_t{none} << RunMaterialRequests::kContextShift);
    table.keep(q, MaterialAnswer{});
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(q), nullptr);
    q.kind = 5 | (uint64_t{1} << RunMaterialRequests::kContextShift);
    table.keep(q, MaterialAnswer{});
    EXPECT_EQ(table.size(), 1u);
    EXPECT_NE(table.find(q), nullptr);
}

}  // namespace
}  // namespace hx
