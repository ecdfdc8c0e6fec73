#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace quovix {

// The main window's picture store `ImageList1`: the 21 pictures of every window, indexed
// from 1. Each picture keeps its catalogue size in device-independent pixels; on a high-DPI
// screen the drawn @2x variant is used where it exists.
class ImageList {
 public:
  static constexpr int kCount = 21;

  ImageList();

  // Picture `n` (1 to 21); a null pixmap for any other index or a picture that failed to load.
  QPixmap Picture(int n) const;

  // The catalogue size of picture `n` in device-independent pixels; empty for any other index.
  static QSize CatalogueSize(int n);
  // The compiled-in resource that holds picture `n` (":/images/image07.png").
  static QString ResourcePath(int n);

 private:
  std::array<QPixmap, kCount + 1> pictures_;
};

// The background picture of a skin: "Black" 11, "New Black" 17, "Modern Black" 16, any other
// name 11. Names are compared exactly, letter case included.
int16_t SkinPictureIndex(const QString& skin);

// The program's icon, with every size compiled in.
QIcon ProgramIcon();

}  // namespace quovix
