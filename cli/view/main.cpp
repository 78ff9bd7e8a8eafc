// hxmech-view: shows a calculation report (".KMO") one screen page at a
// time as the form screen window paints it, pages with the keys and prints
// the code that a click gives; or shows a form of the form libraries as an
// input screen whose fields take typed values.
//
//   hxmech-view REPORT.KMO [--page N] [--program DIR] [--size WxH]
//               [--screenshot OUT.png] [--click X,Y] [--copy-check OUT.wmf]
//   hxmech-view --form KEY --program DIR [--values 'A|B|...'] [--type TEXT]
//               [--size WxH] [--screenshot OUT.png] [--click X,Y]
//   hxmech-view --help | --version
//
// Keys: Page Down, Right, space, n: next screen; Page Up, Left, p: previous;
// Home, End: first, last; q, Escape: quit; Ctrl+C: the page to the
// clipboard (as an image and as a Windows metafile, "image/x-wmf"). On an
// input screen the letters go into the field at the caret; Tab and
// Shift+Tab move between the fields, Backspace takes back a character and
// Return prints "reply A|B|..." (the reply text, each value ended by '|').
// A click prints "click <place> code <code>" on standard output. With
// --screenshot the window's pixels are written to a PNG file once it is
// shown (after the --click and the --type, if given: '|' in the typed text
// is a Tab, and a Return follows it), and the program ends; --copy-check
// also copies the page, reads the metafile back from the clipboard into a
// file and prints the size of the clipboard's image.
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "output/render/screen_click.h"
#include "output/render/screen_page.h"
#include "output/render/screen_window.h"
#include "platform/draw/cairo_context.h"
#include "report_screens.h"

namespace {

struct Viewer {
    std::vector<hx::view::ReportScreen> screens;
    int current = 0;
    hx::ScreenWindow window;
    hx::ScreenText marks{};
    hx::PictureFolders folders;
    std::string path;
    std::string screenshot;
    int click_x = -1, click_y = -1;
    GtkWidget* area = nullptr;
    GtkWidget* top = nullptr;
    int status = 0;
    bool shot_scheduled = false;
    // An input screen of a form (--form): its text with the typed values,
    // its marks and attributes.
    std::string form_key, values, typed, copy_check;
    std::optional<hx::view::FormInputScreen> form;
    bool clipboard_owned = false;  // a copy of ours is on the clipboard
};

constexpr const char* kWmfTarget = "image/x-wmf";
enum : guint { kWmfInfo = 1, kImageInfo = 2 };

// Key flags of a report screen: every key on.
constexpr const char* kFlags = "             ";

void show_form(Viewer& v) {
    hx::FormScreen& f = v.form->screen;
    v.marks = f.marks;
    hx::load_page_pictures(v.window.pictures, v.form->picture_tags, v.folders);
    hx::show_screen_page(v.window, f.text, f.attributes);
    if (const auto first = hx::mark_run_number(f.marks, 1))
        hx::place_caret(v.window, first->position);
    const std::string title = "hxmech-view - form " + v.form_key;
    if (v.top) gtk_window_set_title(GTK_WINDOW(v.top), title.c_str());
}

void show(Viewer& v) {
    if (v.form) return show_form(v);
    if (v.screens.empty()) return;
    v.current = std::max(0, std::min(v.current, static_cast<int>(v.screens.size()) - 1));
    hx::view::ReportScreen& s = v.screens[static_cast<std::size_t>(v.current)];
    hx::ScreenText text = s.text;
    hx::ScreenAttributes attrs{};
    hx::screen_attributes(text, attrs);
    v.marks = s.text;
    hx::load_page_pictures(v.window.pictures, s.picture_tags, v.folders);
    hx::show_screen_page(v.window, text, attrs);
    const std::string title = "hxmech-view - " + v.path + " - page " +
                              std::to_string(v.current + 1) + " of " +
                              std::to_string(v.screens.size());
    if (v.top) gtk_window_set_title(GTK_WINDOW(v.top), title.c_str());
}

int32_t click(Viewer& v, int x, int y) {
    const int32_t pos = v.window.position_at(x, y);
    if (pos < 0) return 0;
    int32_t field = 0;
    const int32_t code =
        hx::locate_click("DO ", kFlags, v.marks, v.window.text, v.window.attributes, pos, &field);
    std::printf("click %d code %d\n", static_cast<int>(pos), static_cast<int>(code));
    std::fflush(stdout);
    if (field != 0) gtk_widget_queue_draw(v.area);
    return code;
}

// Typing on an input screen: a character into the field at the caret (the
// caret moves on within the field), Backspace, Tab and Shift+Tab between
// the fields, Return prints the reply text.
std::optional<hx::MarkRun> caret_field(const Viewer& v) {
    return hx::mark_run_at(v.marks, v.window.caret);
}

void type_char(Viewer& v, char c) {
    const auto run = caret_field(v);
    if (!run) return;
    v.window.text[static_cast<std::size_t>(v.window.caret)] = c;
    hx::place_caret(v.window, std::min(v.window.caret + 1, run->end() - 1));
}

void back_space(Viewer& v) {
    const auto run = caret_field(v);
    if (!run || v.window.caret <= run->position) return;
    hx::place_caret(v.window, v.window.caret - 1);
    v.window.text[static_cast<std::size_t>(v.window.caret)] = ' ';
    if (v.window.invalidate) v.window.invalidate();
}

void next_field(Viewer& v, bool back) {
    const auto run = caret_field(v);
    const int32_t at = run ? run->position : v.window.caret;
    const auto to = back ? hx::previous_mark_run(v.marks, at) : hx::next_mark_run(v.marks, at);
    if (to) hx::place_caret(v.window, to->position);
}

void print_reply(Viewer& v) {
    std::string reply;
    if (!hx::collect_reply("DO ", v.marks, v.window.text, reply)) return;
    std::string shown;
    for (char c : reply) {
        if (c == hx::kReplySeparator)
            shown += '|';
        else if (c != hx::kReplyEnd)
            shown += c;
    }
    std::printf("reply %s\n", shown.c_str());
    std::fflush(stdout);
}

// The clipboard copy of the page: the window's pixels as an image and the
// page painted as a placeable Windows metafile.
struct ClipCopy {
    std::string wmf;
    GdkPixbuf* image = nullptr;
    bool* owned = nullptr;  // the viewer's mark that the clipboard holds it
};

void clip_get(GtkClipboard*, GtkSelectionData* sel, guint info, gpointer data) {
    const ClipCopy& c = *static_cast<ClipCopy*>(data);
    if (info == kWmfInfo)
        gtk_selection_data_set(sel, gdk_atom_intern_static_string(kWmfTarget), 8,
                               reinterpret_cast<const guchar*>(c.wmf.data()),
                               static_cast<gint>(c.wmf.size()));
    else if (c.image)
        gtk_selection_data_set_pixbuf(sel, c.image);
}

void clip_clear(GtkClipboard*, gpointer data) {
    ClipCopy* c = static_cast<ClipCopy*>(data);
    if (c->owned) *c->owned = false;
    if (c->image) g_object_unref(c->image);
    delete c;
}

bool copy_page(Viewer& v) {
    auto* c = new ClipCopy;
    c->wmf = hx::screen_page_metafile(v.window);
    GdkWindow* win = gtk_widget_get_window(v.area);
    if (win)
        c->image = gdk_pixbuf_get_from_window(win, 0, 0, gtk_widget_get_allocated_width(v.area),
                                              gtk_widget_get_allocated_height(v.area));
    GtkTargetList* list = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add(list, gdk_atom_intern_static_string(kWmfTarget), 0, kWmfInfo);
    if (c->image) gtk_target_list_add_image_targets(list, kImageInfo, TRUE);
    gint n = 0;
    GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &n);
    GtkClipboard* cb = gtk_widget_get_clipboard(v.area, GDK_SELECTION_CLIPBOARD);
    const bool ok =
        gtk_clipboard_set_with_data(cb, targets, static_cast<guint>(n), clip_get, clip_clear, c);
    gtk_target_table_free(targets, n);
    gtk_target_list_unref(list);
    if (ok) {
        c->owned = &v.clipboard_owned;
        v.clipboard_owned = true;
    } else {
        clip_clear(nullptr, c);
        std::fprintf(stderr, "hxmech-view: the clipboard cannot be set\n");
        return false;
    }
    std::printf("copied to the clipboard: %s and an image\n", kWmfTarget);
    std::fflush(stdout);
    return true;
}

// Reads the copy back from the clipboard: the metafile into a file, and
// the image's size printed.
void check_copy(Viewer& v) {
    GtkClipboard* cb = gtk_widget_get_clipboard(v.area, GDK_SELECTION_CLIPBOARD);
    GtkSelectionData* sel =
        gtk_clipboard_wait_for_contents(cb, gdk_atom_intern_static_string(kWmfTarget));
    gint len = 0;
    const guchar* bytes = sel ? gtk_selection_data_get_data_with_length(sel, &len) : nullptr;
    FILE* f = (bytes && len > 0) ? std::fopen(v.copy_check.c_str(), "wb") : nullptr;
    if (!f ||
        std::fwrite(bytes, 1, static_cast<std::size_t>(len), f) != static_cast<std::size_t>(len)) {
        std::fprintf(stderr, "hxmech-view: no metafile on the clipboard\n");
        v.status = 1;
    }
    if (f) std::fclose(f);
    if (sel) gtk_selection_data_free(sel);
    if (GdkPixbuf* img = gtk_clipboard_wait_for_image(cb)) {
        std::printf("clipboard image %dx%d\n", gdk_pixbuf_get_width(img),
                    gdk_pixbuf_get_height(img));
        std::fflush(stdout);
        g_object_unref(img);
    }
}

gboolean take_screenshot(gpointer data);

// Once the window is drawn: the asked click, the typed text and the copy,
// then (when the window has repainted) the screenshot.
gboolean run_actions(gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
    if (v.click_x >= 0) click(v, v.click_x, v.click_y);
    if (v.form && !v.typed.empty()) {
        for (char c : v.typed) {
            if (c == '|')
                next_field(v, false);
            else
                type_char(v, c);
        }
        print_reply(v);
    }
    if (!v.copy_check.empty() && copy_page(v)) check_copy(v);
    g_timeout_add(500, take_screenshot, data);
    return G_SOURCE_REMOVE;
}

// The window's pixels as a PNG file, and the end.
gboolean take_screenshot(gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
    GdkWindow* win = gtk_widget_get_window(v.area);
    gdk_display_sync(gdk_window_get_display(win));
    const int w = gtk_widget_get_allocated_width(v.area),
              h = gtk_widget_get_allocated_height(v.area);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(win, 0, 0, w, h);
    if (!shot || !gdk_pixbuf_save(shot, v.screenshot.c_str(), "png", nullptr, nullptr)) {
        std::fprintf(stderr, "hxmech-view: cannot write %s\n", v.screenshot.c_str());
        v.status = 1;
    }
    if (shot) g_object_unref(shot);
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

gboolean on_draw(GtkWidget* widget, cairo_t* cr, gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
    v.window.fonts.width = gtk_widget_get_allocated_width(widget);
    v.window.fonts.height = gtk_widget_get_allocated_height(widget);
    // Ruled lines on whole pixels, as on the screen's character cells (text
    // keeps its own smoothing).
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    hx::draw::CairoContext dc(cr);
    hx::paint_screen_window(dc, v.window);
    // The screenshot once the first paint has had time to reach the server.
    if (!v.screenshot.empty() && !v.shot_scheduled) {
        v.shot_scheduled = true;
        g_timeout_add(500, run_actions, data);
    }
    return TRUE;
}

// The keys of an input screen; false for a key it does not take.
bool on_form_key(Viewer& v, const GdkEventKey* event) {
    switch (event->keyval) {
        case GDK_KEY_Tab:
            next_field(v, false);
            return true;
        case GDK_KEY_ISO_Left_Tab:
            next_field(v, true);
            return true;
        case GDK_KEY_BackSpace:
            back_space(v);
            return true;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            print_reply(v);
            return true;
        default:
            break;
    }
    const guint32 u = gdk_keyval_to_unicode(event->keyval);
    if (u < 0x20 || u > 0x7E) return false;
    type_char(v, static_cast<char>(u));
    return true;
}

gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
    if ((event->state & GDK_CONTROL_MASK) &&
        (event->keyval == GDK_KEY_c || event->keyval == GDK_KEY_C)) {
        copy_page(v);
        return TRUE;
    }
    if (event->keyval == GDK_KEY_Escape) {
        gtk_main_quit();
        return TRUE;
    }
    if (v.form) return on_form_key(v, event) ? TRUE : FALSE;
    const int last = static_cast<int>(v.screens.size()) - 1;
    switch (event->keyval) {
        case GDK_KEY_Page_Down:
        case GDK_KEY_Right:
        case GDK_KEY_space:
        case GDK_KEY_n:
            v.current = std::min(v.current + 1, last);
            break;
        case GDK_KEY_Page_Up:
        case GDK_KEY_Left:
        case GDK_KEY_p:
            v.current = std::max(v.current - 1, 0);
            break;
        case GDK_KEY_Home:
            v.current = 0;
            break;
        case GDK_KEY_End:
            v.current = last;
            break;
        case GDK_KEY_q:
            gtk_main_quit();
            return TRUE;
        default:
            return FALSE;
    }
    show(v);
    return TRUE;
}

gboolean on_button(GtkWidget*, GdkEventButton* event, gpointer data) {
    if (event->type != GDK_BUTTON_PRESS || event->button != 1) return FALSE;
    click(*static_cast<Viewer*>(data), static_cast<int>(event->x), static_cast<int>(event->y));
    return TRUE;
}

const char* kUsage =
    "usage: hxmech-view [OPTIONS] REPORT.KMO\n"
    "       hxmech-view --form=KEY --program=DIR [--values='A|B|...'] [--type=TEXT]\n"
    "\n"
    "Show a calculation report one screen page at a time (Page Down, Page Up,\n"
    "Home, End; q quits; Ctrl+C copies the page), or a form of the form\n"
    "libraries as an input screen.\n"
    "\n"
    "      --page=N              the page shown first\n"
    "      --program=DIR         the program folder\n"
    "      --size=WxH            the window's size in pixels (default 800x500)\n"
    "      --form=KEY            the form to show as an input screen\n"
    "      --values='A|B|...'    the values of its fields\n"
    "      --type=TEXT           typed into the input screen ('|' is a Tab)\n"
    "      --click=X,Y           a click at X,Y (its code is printed)\n"
    "      --screenshot=OUT.png  write the window's pixels and end\n"
    "      --copy-check=OUT.wmf  copy the page and read the metafile back\n"
    "  -h, --help                show this help and exit\n"
    "      --version             show the version and exit\n";

int usage(const std::string& error = "") {
    if (!error.empty()) return hxcli::usage_error("hxmech-view", error);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Viewer v;
    int width = 800, height = 500;
    enum { kPage = 1, kProgram, kSize, kForm, kValues, kType, kCopyCheck, kScreenshot, kClick };
    const std::vector<hxcli::OptionSpec> table = {{"page", 0, true, kPage},
                                                  {"program", 0, true, kProgram},
                                                  {"size", 0, true, kSize},
                                                  {"form", 0, true, kForm},
                                                  {"values", 0, true, kValues},
                                                  {"type", 0, true, kType},
                                                  {"copy-check", 0, true, kCopyCheck},
                                                  {"screenshot", 0, true, kScreenshot},
                                                  {"click", 0, true, kClick}};
    hxcli::CommandLine line;
    const std::string error = hxcli::parse_command_line(argc, argv, 1, table, line);
    if (!error.empty()) return usage(error);
    if (line.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.version) {
        hxcli::print_version("hxmech-view", HX_VERSION);
        return 0;
    }
    if (line.operands.size() > 1) return usage("more than one report given: " + line.operands[1]);
    if (!line.operands.empty()) v.path = line.operands[0];
    for (const hxcli::GivenOption& g : line.options) {
        const char* value = g.value.c_str();
        if (g.id == kPage) v.current = std::atoi(value) - 1;
        if (g.id == kProgram) v.folders.program = g.value;
        if (g.id == kSize && std::sscanf(value, "%dx%d", &width, &height) != 2) return usage();
        if (g.id == kForm) v.form_key = g.value;
        if (g.id == kValues) v.values = g.value;
        if (g.id == kType) v.typed = g.value;
        if (g.id == kCopyCheck) v.copy_check = g.value;
        if (g.id == kScreenshot) v.screenshot = g.value;
        if (g.id == kClick && std::sscanf(value, "%d,%d", &v.click_x, &v.click_y) != 2)
            return usage();
    }
    if (v.path.empty() == v.form_key.empty() || width < 80 || height < 25) return usage();
    if (!v.folders.program.empty() && v.folders.program.back() != '/') v.folders.program += '/';
    if (!v.form_key.empty()) {
        if (v.folders.program.empty()) return usage();
        std::string why;
        v.form = hx::view::read_form_screen(v.folders.program, v.form_key, v.values, why);
        if (!v.form) {
            std::fprintf(stderr, "hxmech-view: %s\n", why.c_str());
            return 1;
        }
        v.folders.job = v.folders.program;
        v.path = v.form_key;
    } else {
        v.screens = hx::view::read_report_screens(v.path);
        if (v.screens.empty()) {
            std::fprintf(stderr, "hxmech-view: no report pages in %s\n", v.path.c_str());
            return 1;
        }
        v.folders.job = std::filesystem::path(v.path).parent_path().string();
        if (!v.folders.job.empty()) v.folders.job += '/';
    }

    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "hxmech-view: no display\n");
        return 1;
    }
    v.top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    v.area = gtk_drawing_area_new();
    gtk_widget_set_size_request(v.area, width, height);
    gtk_widget_add_events(v.area, GDK_BUTTON_PRESS_MASK);
    gtk_widget_set_can_focus(v.area, TRUE);
    gtk_container_add(GTK_CONTAINER(v.top), v.area);
    g_signal_connect(v.area, "draw", G_CALLBACK(on_draw), &v);
    g_signal_connect(v.area, "button-press-event", G_CALLBACK(on_button), &v);
    g_signal_connect(v.top, "key-press-event", G_CALLBACK(on_key), &v);
    g_signal_connect(v.top, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    v.window.invalidate = [&v] {
        if (v.area) gtk_widget_queue_draw(v.area);
    };
    show(v);
    gtk_widget_show_all(v.top);
    gtk_widget_grab_focus(v.area);
    gtk_main();
    // A copy still on the clipboard is released with the program.
    if (v.clipboard_owned)
        gtk_clipboard_clear(
            gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD));
    hx::release_page_pictures(v.window.pictures);
    return v.status;
}
