// Sends _NET_WM_PING to a window and waits for its program to answer, as a window manager does.
// Usage: x_ping <window id> [timeout ms, default 2000]. Prints the round trip in microseconds
// and exits 0 on an answer, 1 when none came in time, 2 on a usage or connection error.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct Connection {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  ~Connection() { xcb_disconnect(c); }
};

// The answer carries our token back, on the root window, with the window that was pinged.
bool Is_Answer(const xcb_generic_event_t& event, xcb_atom_t protocols, xcb_atom_t ping,
               std::uint32_t token, xcb_window_t window) {
  if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
  return message.format == 32 && message.type == protocols && message.data.data32[0] == ping &&
         message.data.data32[1] == token && message.data.data32[2] == window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: x_ping <window id> [timeout ms]\n", stderr);
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const long timeout_ms = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 2000;
  Connection connection;
  xcb_connection_t* c = connection.c;
  if (xcb_connection_has_error(c) != 0) {
    std::fputs("x_ping: cannot open the display\n", stderr);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(c, "_NET_WM_PING");

  // The answer goes to the root window, for clients that watch its structure or its
  // substructure (which of the two depends on the Qt version).
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  XcbReply<xcb_generic_error_t> error(
      xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)),
      &std::free);
  if (error) {
    std::fputs("x_ping: cannot watch the root window\n", stderr);
    return 2;
  }

  const auto start = Clock::now();
  // A token of our own, so that an answer to some earlier ping is never taken for this one.
  const auto token = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count());
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols;
  message.data.data32[0] = ping;
  message.data.data32[1] = token;
  message.data.data32[2] = window;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(c);

  const auto deadline = start + std::chrono::milliseconds(timeout_ms);
  pollfd watch{xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c), &std::free}) {
      if (Is_Answer(*event, protocols, ping, token, window)) {
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        std::printf("%lld\n", static_cast<long long>(us));
        return 0;
      }
    }
    if (xcb_connection_has_error(c) != 0) {
      std::fputs("x_ping: the display connection broke\n", stderr);
      return 2;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    poll(&watch, 1, static_cast<int>(left));
  }
  std::printf("%ld\n", timeout_ms * 1000);
  return 1;
}
