// Reads the table window off the X server as a player sees it: which of the start / abort,
// settings and quit buttons are enabled, and what each of the 52 cells shows; and tells the
// scripts that press and read the board where the board and its cells lie.
// Usage: x_table --places prints "<name> <x> <y> <width> <height>" a line, in the window's
// client pixels at 1x: "board", then "cell_<i>" for each cell i 0..51 in reading order.
// Usage: x_table <card sheet> [exact], then one window id a line on the standard input; it stays
// up, so that a soak can ask many times a second. For each id it prints one line: three digits for
// the buttons (1 where the caption is drawn dark, that is enabled), then 52 cells in reading order,
// each "." for a back, "-" for bare table, the rank 1..13 of a face, or "?" when the cell
// matches nothing (a dialog over it, or a drawing caught half done), read through the keyboard's
// focus cursor where it frames a cell; or "gone" when the window cannot be read. With exact, a
// cell is read only when every pixel equals its picture from the sheet, every pixel inside the
// frame where the cursor frames it (how another build's drawing is held to this one's). Exits 2
// on a usage, sheet or display error.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/soak/table_reading.h"

namespace {

// The block of the window that holds the captions and the board; empty when the server refused.
TableBlock Grab(xcb_connection_t* c, xcb_window_t window) {
  const auto cookie = xcb_get_image(
      c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(Table_Block.x),
      static_cast<std::int16_t>(Table_Block.y), static_cast<std::uint16_t>(Table_Block.width),
      static_cast<std::uint16_t>(Table_Block.height), ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(c, cookie, nullptr), &std::free);
  TableBlock block;
  const int count = Table_Block.width * Table_Block.height;
  // A depth-24 picture arrives as 32 bits a pixel, blue first.
  if (!reply || xcb_get_image_data_length(reply.get()) != count * 4) return block;
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  block.width = Table_Block.width;
  block.pixels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    block.pixels.push_back({data[4 * i + 2], data[4 * i + 1], data[4 * i]});
  return block;
}

}  // namespace

int main(int argc, char** argv) {
  const ReaderStart start = Start_Reader(argc, argv, "x_table", R"(window ids)");
  if (start.status >= 0) return start.status;
  const CellReader& reader = *start.reader;
  const bool exact = start.exact;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fputs("x_table: cannot open the display\n", stderr);
    return 2;
  }
  char id[64];
  int status = 0;
  while (std::fgets(id, sizeof id, stdin) != nullptr) {
    if (xcb_connection_has_error(c) != 0) {
      std::fputs("x_table: the display connection broke\n", stderr);
      status = 2;
      break;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(id, nullptr, 0));
    std::puts(Read_Table(Grab(c, window), reader, exact).c_str());
    std::fflush(stdout);
  }
  xcb_disconnect(c);
  return status;
}
