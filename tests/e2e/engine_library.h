// Loads libhxmech.so with dlopen, as a host application does, and gives the
// tests its entry points, a capture of the host services and a
// scratch folder for job and result files.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "hxmech/hxmech.h"
#include "runhost.h"

namespace hxtest {

struct EngineLibrary {
    void* handle = nullptr;
    decltype(&ASME) asme = nullptr;
    decltype(&ASMETL) asmetl = nullptr;
    decltype(&ASMEZI) asmezi = nullptr;
    decltype(&ASMECC) asmecc = nullptr;
    decltype(&ASMEUC) asmeuc = nullptr;
    // Beside the five: the version and the job call.
    decltype(&hxmech_version) version = nullptr;
    decltype(&hxmech_run_job) run_job = nullptr;

    EngineLibrary() {
        handle = ::dlopen(HX_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        asme = reinterpret_cast<decltype(asme)>(::dlsym(handle, "ASME"));
        asmetl = reinterpret_cast<decltype(asmetl)>(::dlsym(handle, "ASMETL"));
        asmezi = reinterpret_cast<decltype(asmezi)>(::dlsym(handle, "ASMEZI"));
        asmecc = reinterpret_cast<decltype(asmecc)>(::dlsym(handle, "ASMECC"));
        asmeuc = reinterpret_cast<decltype(asmeuc)>(::dlsym(handle, "ASMEUC"));
        version = reinterpret_cast<decltype(version)>(::dlsym(handle, "hxmech_version"));
        run_job = reinterpret_cast<decltype(run_job)>(::dlsym(handle, "hxmech_run_job"));
    }
    ~EngineLibrary() {
        if (handle) ::dlclose(handle);
    }
    bool ok() const { return handle && asme && asmetl && asmezi && asmecc && asmeuc; }
};

// The engine reads the report-language settings file from XDG_CONFIG_HOME;
// the tests give it a folder of their own, so no engineer's settings count.
// The folder is made once and removed when the test program ends.
struct PrivateSettingsHome {
    std::string path;
    PrivateSettingsHome() {
        std::string templ =
            (std::filesystem::temp_directory_path() / "hxtest-config-XXXXXX").string();
        const char* made = ::mkdtemp(templ.data());
        path = made ? made : "/nonexistent-hxtest-config";
    }
    ~PrivateSettingsHome() {
        std::error_code ec;
        if (path.starts_with(std::filesystem::temp_directory_path().string()))
            std::filesystem::remove_all(path, ec);
    }
};

inline void use_private_settings_home() {
    static const PrivateSettingsHome home;
    ::setenv("XDG_CONFIG_HOME", home.path.c_str(), 1);
}

// What the engine told the host during a call.
struct HostCapture {
    std::vector<std::string> messages;  // WriteMessage texts
    std::vector<std::string> console;   // console lines
    std::vector<std::string> status;    // status lines
    int stops = 0;
    std::string scratch;  // the scratch folder the engine made for the run
    // Called with each status line as it comes (a test that acts at a stage
    // of the run).
    std::function<void(const std::string&)> on_status;

    void install() {
        use_private_settings_home();
        hxhost_config c{};
        c.user = this;
        c.message = [](void* u, const char* t) {
            static_cast<HostCapture*>(u)->messages.push_back(t);
        };
        c.console_text = [](void* u, const char* t) {
            static_cast<HostCapture*>(u)->console.push_back(t);
        };
        c.status_line = [](void* u, int64_t, const char* t, int64_t n) {
            auto& h = *static_cast<HostCapture*>(u);
            h.status.emplace_back(t, static_cast<size_t>(n));
            if (h.on_status) h.on_status(h.status.back());
        };
        c.scratch_folder = [](void* u, const char* path) {
            static_cast<HostCapture*>(u)->scratch = path ? path : "";
        };
        c.stop_run = [](void* u) { ++static_cast<HostCapture*>(u)->stops; };
        hxhost_configure(&c);
        hxhost_reset_stop();
    }
    ~HostCapture() { hxhost_configure(nullptr); }
};

// A fresh folder below the system temporary folder, removed at the end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hxtest-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string read_file(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The files of a folder, by name, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder of n characters with its closing separator, made below `below`.
inline std::string folder_of_length(const std::filesystem::path& below, std::size_t n) {
    std::string p = below.string() + "/";
    while (p.size() < n) {
        // Each folder name and its separator; never leave a single character
        // to fill.
        const std::size_t left = n - p.size();
        std::size_t part = std::min<std::size_t>(left - 1, 100);
        if (left - (part + 1) == 1) --part;
        p += std::string(part, 'd') + "/";
    }
    std::filesystem::create_directories(p);
    return p;
}

inline void copy_file(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace hxtest
