// hxmech-view: shows a calculation report (".KMO") one screen page at a
// time as the form screen window paints it, pages with the keys and prints
// the code that a click gives.
//
//   hxmech-view REPORT.KMO [--page N] [--program DIR] [--size WxH]
//               [--screenshot OUT.png] [--click X,Y]
//
// Keys: Page Down, Right, space, n: next screen; Page Up, Left, p: previous;
// Home, End: first, last; q, Escape: quit. A click prints
// "click <place> code <code>" on standard output. With --screenshot the
// window's pixels are written to a PNG file once it is shown (after the
// --click, if given), and the program ends.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/render/screen_click.h"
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
};

// Key flags of a report screen: every key on.
constexpr const char* kFlags = "             ";

void show(Viewer& v) {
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

// Once the window is drawn: the asked click, then the window's pixels as a
// PNG file, and the end.
gboolean take_screenshot(gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
    if (v.click_x >= 0) click(v, v.click_x, v.click_y);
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
        g_timeout_add(500, take_screenshot, data);
    }
    return TRUE;
}

gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer data) {
    Viewer& v = *static_cast<Viewer*>(data);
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
        case GDK_KEY_Escape:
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

int usage() {
    std::fprintf(stderr,
                 "usage: hxmech-view REPORT.KMO [--page N] [--program DIR] [--size WxH]\n"
                 "                   [--screenshot OUT.png] [--click X,Y]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Viewer v;
    int width = 800, height = 500;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--page" && more)
            v.current = std::atoi(argv[++i]) - 1;
        else if (a == "--program" && more)
            v.folders.program = argv[++i];
        else if (a == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return usage();
        } else if (a == "--screenshot" && more)
            v.screenshot = argv[++i];
        else if (a == "--click" && more) {
            if (std::sscanf(argv[++i], "%d,%d", &v.click_x, &v.click_y) != 2) return usage();
        } else if (!a.empty() && a[0] != '-' && v.path.empty())
            v.path = a;
        else
            return usage();
    }
    if (v.path.empty() || width < 80 || height < 25) return usage();
    v.screens = hx::view::read_report_screens(v.path);
    if (v.screens.empty()) {
        std::fprintf(stderr, "hxmech-view: no report pages in %s\n", v.path.c_str());
        return 1;
    }
    v.folders.job = std::filesystem::path(v.path).parent_path().string();
    if (!v.folders.job.empty()) v.folders.job += '/';
    if (!v.folders.program.empty() && v.folders.program.back() != '/') v.folders.program += '/';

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
    hx::release_page_pictures(v.window.pictures);
    return v.status;
}
