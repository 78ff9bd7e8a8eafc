#include "run/language.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <string_view>

#include "data/engine_state.h"
#include "entry/entry.h"
#include "platform/profile/profile_strings.h"
#include "util/file_calls.h"

namespace hx {

namespace {

struct Language {
    char letter;
    std::string_view setting;    // the value of the "Language" key
    std::string_view data_file;  // its language file in DAT/PDA/
};

// By language number 1..6.
constexpr std::array<Language, 6> kLanguages = {{
    {'E', "ENGLISH", "G_ENGLIS.PDA"},
    {'F', "FRENCH", "G_FRENCH.PDA"},
    {'G', "GERMAN", "G_GERMAN.PDA"},
    {'S', "SPANISH", "G_SPANIS.PDA"},
    {'I', "ITALIAN", "G_ITALIA.PDA"},
    {'C', "CHINESE", "G_CHINES.PDA"},
}};

// Whether a language change code of the current run asked for its language.
bool g_language_kept = false;

constexpr std::string_view kSection = "Setting";
constexpr std::string_view kKey = "Language";
// The settings file keeps values of at most 79 characters (an 80-character
// buffer with its NUL).
constexpr std::size_t kValueWidth = 79;

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The language number of a first letter, or 0.
int32_t number_of_letter(char c) {
    c = upper(c);
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].letter == c) return static_cast<int32_t>(i + 1);
    return 0;
}

}  // namespace

std::string language_settings_path() {
    return user_settings_path("KMORSCRN.INI");
}

std::string get_pda_folder() {
    std::string folder = get_program_folder();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + "DAT/PDA/";
}

// The stored setting: from the settings file, once a run.
static std::string stored_language_setting() {
    auto& held = engine().language_setting;
    if (held.in_run && held.held) return held.value;
    std::string value = read_profile_string(language_settings_path(), kSection, kKey, "Default");
    if (held.in_run) {
        held.held = true;
        held.value = value;
    }
    return value;
}

void hold_language_setting(bool held) {
    engine().language_setting = {};
    engine().language_setting.in_run = held;
}

int32_t get_language(FixedText<3>& code) {
    std::string value = stored_language_setting();
    if (value.size() > kValueWidth) value.resize(kValueWidth);
    if (value == "Default") value = "ENGLISH";
    const int32_t number = value.empty() ? 0 : number_of_letter(value[0]);
    if (number > 0) value = kLanguages[static_cast<std::size_t>(number - 1)].setting;
    code = std::string_view(value).substr(0, 3);
    return number;
}

namespace {

// The language that the first letter of `name` chooses, when its language
// file is in the program folder's DAT/PDA/; else none.
const Language* installed_language(const char* name) {
    if (!name || !name[0]) return nullptr;
    const int32_t number = number_of_letter(name[0]);
    if (number == 0) return nullptr;
    const Language& lang = kLanguages[static_cast<std::size_t>(number - 1)];
    const std::string file = get_pda_folder() + std::string(lang.data_file);
    return data_file_present(file) ? &lang : nullptr;
}

void give_form_writer(const Language& lang) {
    FORM_LANGUAGE& form = engine().form_language;
    form.code = lang.setting.substr(0, 3);
    form.last_page_code = lang.setting.substr(0, 3);
}

}  // namespace

int32_t set_language(const char* name) {
    const Language* lang = installed_language(name);
    if (!lang) return 0;
    // A settings file that cannot be written is not reported: the language
    // still changes for this run.
    write_profile_string(language_settings_path(), kSection, kKey, lang->setting);
    auto& held = engine().language_setting;
    if (held.in_run) {
        held.held = true;
        held.value = std::string(lang->setting);
    }
    give_form_writer(*lang);
    RELOAD_LANGUAGE_CODE();
    return 1;
}

void request_language_kept(bool kept) {
    g_language_kept = kept;
}

bool language_kept() {
    return g_language_kept;
}

int32_t use_language(const char* name) {
    const Language* lang = installed_language(name);
    if (!lang) return 0;
    give_form_writer(*lang);
    engine().language_code = lang->setting.substr(0, 3);
    return 1;
}

void GET_LANGUAGE_CODE(FixedText<3>& code) {
    get_language(code);
}

void RELOAD_LANGUAGE_CODE() {
    GET_LANGUAGE_CODE(engine().language_code);
}

void select_language_by_number(int32_t number) {
    if (number < 1 || number > static_cast<int32_t>(kLanguages.size())) return;
    const Language& lang = kLanguages[static_cast<std::size_t>(number - 1)];
    FORM_LANGUAGE& form = engine().form_language;
    if (upper(form.last_page_code.at(1)) == lang.letter) return;
    const std::string setting(lang.setting);
    if (set_language(setting.c_str()) == 1) form.changed = 1;
}

int32_t file_exists(const char* path) {
    if (!path || !path[0]) return 0;
    struct stat st {};
    return stat_path(path, st) == 0 && !S_ISDIR(st.st_mode) ? 1 : 0;
}

int32_t is_input_file_name(const char* name) {
    if (!name) return 0;
    const char* dot = std::strchr(name, '.');
    if (!dot) return 0;
    const char* ext = dot + 1;
    return upper(ext[0]) == 'K' && upper(ext[1]) == 'M' && upper(ext[2]) == 'I' ? 1 : 0;
}

}  // namespace hx
