// Starts a program and reports how long it takes, from the exec to the X server holding its
// first complete picture, by watching the screen's damage and reading the window's pixels.
// Usage: bench_paint_watch <backs|ground|text> <timeout seconds> <program> [arguments...]
// Prints the microseconds on stdout, then kills the program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/minimal_window.h"
#include "bench/painted_checks.h"
#include "game/board_geometry.h"

namespace {

using Clock = std::chrono::steady_clock;

// Both windows measured are this size; the program draws in no other top-level window first.
constexpr int Window_Width = 678;
constexpr int Window_Height = 527;
// The board of the table window, in window pixels.
constexpr int Board_X = 4, Board_Y = 36;
// The ground of the minimal window.
constexpr std::uint32_t Ground_Rgb = 0xFFFFC0;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

enum class Picture { Backs, Ground, Text };

// True once the window's first complete picture is on the screen.
bool Picture_Complete(xcb_connection_t* c, xcb_window_t window, Picture picture) {
  const bool backs = picture == Picture::Backs;
  const int x = backs ? Board_X : 0, y = backs ? Board_Y : 0;
  const int w = backs ? Board_Width : Window_Width, h = backs ? Board_Height : Window_Height;
  auto image = Own(xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                    static_cast<std::uint16_t>(h), ~0u),
      nullptr));
  if (!image || image->depth != 24) return false;
  const auto bytes = static_cast<std::size_t>(xcb_get_image_data_length(image.get()));
  if (bytes < static_cast<std::size_t>(w * h) * 4) return false;
  std::vector<std::uint32_t> pixels(bytes / 4);
  std::memcpy(pixels.data(), xcb_get_image_data(image.get()), pixels.size() * 4);
  const PixelBlock block{pixels, w, h, w};
  switch (picture) {
    case Picture::Backs:
      return Board_Shows_52_Backs(block);
    case Picture::Ground:
      return All_Of_Colour(block, Ground_Rgb);
    case Picture::Text:
      return Ground_With_Text_Line(block, Ground_Rgb, Text_Line_X, Text_Line_Y, Text_Line_Width,
                                   Text_Line_Height);
  }
  return false;
}

bool Has_Watched_Size(xcb_connection_t* c, xcb_window_t window) {
  auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  return geometry && geometry->width == Window_Width && geometry->height == Window_Height;
}

pid_t Start(char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execv(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc < 4 ? "" : argv[1];
  if (kind != "backs" && kind != "ground" && kind != "text") {
    std::fputs(
        "usage: bench_paint_watch <backs|ground|text> <timeout seconds> <program> [args...]\n",
        stderr);
    return 2;
  }
  const Picture picture = kind == "backs"    ? Picture::Backs
                          : kind == "ground" ? Picture::Ground
                                             : Picture::Text;
  const auto timeout = std::chrono::seconds(std::atoi(argv[2]));

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fputs("bench_paint_watch: no X display\n", stderr);
    return 1;
  }
  const int fd = xcb_get_file_descriptor(c);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_query_extension_reply_t* damage_ext = xcb_get_extension_data(c, &xcb_damage_id);
  if (damage_ext == nullptr || damage_ext->present == 0) {
    std::fputs("bench_paint_watch: the X server has no DAMAGE extension\n", stderr);
    return 1;
  }
  Own(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  // Damage on the root reports drawing anywhere on the screen, the children's included.
  const xcb_damage_damage_t damage = xcb_generate_id(c);
  xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  // Everything set up on the server before the clock starts.
  Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  while (auto* event = xcb_poll_for_event(c)) std::free(event);
  xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
  xcb_flush(c);

  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv + 3);
  const Clock::time_point deadline = start + timeout;
  xcb_window_t window = XCB_NONE;
  for (;;) {
    bool damaged = false;
    while (auto* event = xcb_poll_for_event(c)) {
      const auto type = event->response_type & 0x7F;
      if (type == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (map->override_redirect == 0 && Has_Watched_Size(c, map->window)) window = map->window;
      } else if (type == damage_ext->first_event + XCB_DAMAGE_NOTIFY) {
        damaged = true;
      }
      std::free(event);
    }
    const Clock::time_point seen = Clock::now();
    if (damaged && window != XCB_NONE) {
      // Cleared before the look, so drawing that lands after it reports afresh.
      xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
      if (Picture_Complete(c, window, picture)) {
        Stop(pid);
        std::printf(
            "%lld\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::microseconds>(seen - start).count()));
        return 0;
      }
    }
    const bool ended = waitpid(pid, nullptr, WNOHANG) == pid;
    if (ended || xcb_connection_has_error(c) != 0 || seen >= deadline) {
      std::fprintf(stderr, "bench_paint_watch: %s never showed its first picture\n", argv[3]);
      if (!ended) Stop(pid);
      return 1;
    }
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, 50);
  }
}
