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

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/board_geometry.h"
#include "tests/soak/cell_reading.h"

namespace {

// Where the window lays out the board, in client pixels; the cells are the board's own.
constexpr int Board_X = 4;
constexpr int Board_Y = 36;
constexpr int Cell_W = Cell_Width;
constexpr int Cell_H = Cell_Height;
constexpr int Board_W = Board_Width;
constexpr int Board_H = Board_Height;

// Where the three buttons' captions stand (left edges of 60 x 15 blocks at y 9).
constexpr std::array<int, 3> Caption_X{374, 466, 558};
constexpr int Caption_Y = 9;
constexpr int Caption_W = 60;
constexpr int Caption_H = 15;
// A caption is enabled when some pixel is darker than this (a greyed caption never is).
constexpr double Dark = 0.4 * 255;

// A block of the window's pixels, row by row; empty when the server refused.
struct Block {
  std::vector<Rgb> pixels;
  int width = 0;
};

Block Grab(xcb_connection_t* c, xcb_window_t window, int x, int y, int w, int h) {
  const auto cookie =
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                    static_cast<std::uint16_t>(h), ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(c, cookie, nullptr), &std::free);
  Block block;
  // A depth-24 picture arrives as 32 bits a pixel, blue first.
  if (!reply || xcb_get_image_data_length(reply.get()) != w * h * 4) return block;
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  block.width = w;
  block.pixels.reserve(static_cast<std::size_t>(w * h));
  for (int i = 0; i < w * h; ++i)
    block.pixels.push_back({data[4 * i + 2], data[4 * i + 1], data[4 * i]});
  return block;
}

bool Caption_Dark(const Block& block, int left) {
  for (int y = 0; y < Caption_H; ++y) {
    for (int x = left; x < left + Caption_W; ++x) {
      const Rgb p = block.pixels[static_cast<std::size_t>(y * block.width + x)];
      if (0.298839 * p.r + 0.586811 * p.g + 0.114350 * p.b < Dark) return true;
    }
  }
  return false;
}

// The answer for one window, as described at the top.
std::string Read_Table(xcb_connection_t* c, xcb_window_t window, const CellReader& reader,
                       bool exact) {
  const Block buttons =
      Grab(c, window, Caption_X[0], Caption_Y, Caption_X[2] + Caption_W - Caption_X[0], Caption_H);
  const Block board = Grab(c, window, Board_X, Board_Y, Board_W, Board_H);
  if (buttons.pixels.empty() || board.pixels.empty()) return "gone";

  std::string line;
  for (const int x : Caption_X) line += Caption_Dark(buttons, x - Caption_X[0]) ? '1' : '0';
  CellPicture cell(Cell_W * Cell_H);
  for (int index = 0; index < Cell_Count; ++index) {
    const int left = Cell_Left(Index_Column(index));
    const int top = Cell_Top(Index_Row(index));
    for (int y = 0; y < Cell_H; ++y) {
      for (int x = 0; x < Cell_W; ++x) {
        cell[static_cast<std::size_t>(y * Cell_W + x)] =
            board.pixels[static_cast<std::size_t>((top + y) * Board_W + left + x)];
      }
    }
    line += ' ';
    line += reader.Read(cell, exact);
  }
  return line;
}

void Print_Places() {
  std::printf("board %d %d %d %d\n", Board_X, Board_Y, Board_W, Board_H);
  for (int index = 0; index < Cell_Count; ++index) {
    std::printf("cell_%d %d %d %d %d\n", index, Board_X + Cell_Left(Index_Column(index)),
                Board_Y + Cell_Top(Index_Row(index)), Cell_W, Cell_H);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--places") {
    Print_Places();
    return 0;
  }
  const bool exact = argc == 3 && std::string(argv[2]) == "exact";
  if (argc != 2 && !exact) {
    std::fputs(
        "usage: x_table --places | x_table <card sheet> [exact], window ids on the standard "
        "input\n",
        stderr);
    return 2;
  }
  const QImage sheet =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (sheet.width() < Sheet_Width || sheet.height() < Sheet_Height) {
    std::fprintf(stderr, "x_table: cannot read the card sheet %s\n", argv[1]);
    return 2;
  }
  const CellReader reader(sheet);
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
    std::puts(Read_Table(c, window, reader, exact).c_str());
    std::fflush(stdout);
  }
  xcb_disconnect(c);
  return status;
}
