// The "HAND" cursor, drawn here: 'X' black, '.' white, ' ' transparent.
#include <QBitmap>
#include <QCursor>
#include <array>
#include <cstdint>

#include "hand_cursor.h"

namespace {

constexpr int kSize = 32;
constexpr int kHotX = 5;
constexpr int kHotY = 0;

constexpr const char* kHand[kSize] = {
    "     XXXX                       ", "    X....X                      ",
    "    X....X                      ", "    X....X                      ",
    "    X....X                      ", "    X....X                      ",
    "    X....X                      ", "    X....XXXX                   ",
    "    X....X...XXXX               ", "    X....X...X...XXX            ",
    "    X....X...X...X..X           ", "    X....X...X...X...X          ",
    "XXX X....X...X...X...X          ", "X..XX....X...X...X...X          ",
    "X...X................X          ", " X..X................X          ",
    " X...................X          ", "  X..................X          ",
    "  X..................X          ", "   X.................X          ",
    "   X................X           ", "    X...............X           ",
    "    X...............X           ", "     X.............X            ",
    "     X.............X            ", "      X...........X             ",
    "      X...........X             ", "      XXXXXXXXXXXXX             ",
    "                                ", "                                ",
    "                                ", "                                ",
};

// A bit plane of the picture: set where Set holds; rows of 32 bits, least significant first.
QBitmap Plane(bool (*set)(char)) {
  std::array<uint8_t, kSize * kSize / 8> bits{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (set(kHand[y][x])) bits[y * kSize / 8 + x / 8] |= static_cast<uint8_t>(1u << (x % 8));
  return QBitmap::fromData(QSize(kSize, kSize), bits.data(), QImage::Format_MonoLSB);
}

}  // namespace

QCursor MakeHandCursor() {
  // Bitmap bit 1 with mask bit 1 is black, bit 0 with mask bit 1 white, mask bit 0 transparent.
  const QBitmap black = Plane([](char C) { return C == 'X'; });
  const QBitmap mask = Plane([](char C) { return C == 'X' || C == '.'; });
  return QCursor(black, mask, kHotX, kHotY);
}
