#include "win32/pictures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "win32/resource_ids.h"

namespace ohm::win32 {
namespace {

HBITMAP LoadPictureBitmap(int resource) {
  static std::map<int, HBITMAP> cache;
  const auto it = cache.find(resource);
  if (it != cache.end()) return it->second;
  auto bitmap =
      static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  cache.emplace(resource, bitmap);
  return bitmap;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof(info), &info);
  return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace

void DrawPicture(HDC dc, const RECT& rect, int resource, bool icon) {
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (icon) {
    const int size = std::min(width, height);
    auto handle =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (handle == nullptr) return;
    DrawIconEx(dc, rect.left + (width - size) / 2, rect.top + (height - size) / 2, handle, size,
               size, 0, nullptr, DI_NORMAL);
    DestroyIcon(handle);
    return;
  }
  HBITMAP bitmap = LoadPictureBitmap(resource);
  if (bitmap == nullptr) return;
  SIZE size = BitmapSize(bitmap);
  if (width > size.cx + size.cx / 4 || height > size.cy + size.cy / 4) {
    if (HBITMAP large = LoadPictureBitmap(resource + kDoubleSizeOffset)) {
      bitmap = large;
      size = BitmapSize(large);
    }
  }
  if (size.cx <= 0 || size.cy <= 0) return;
  // Scaled to fit, keeping the aspect ratio.
  int drawWidth = width;
  int drawHeight = MulDiv(size.cy, width, size.cx);
  if (drawHeight > height) {
    drawHeight = height;
    drawWidth = MulDiv(size.cx, height, size.cy);
  }
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, rect.left + (width - drawWidth) / 2, rect.top + (height - drawHeight) / 2,
             drawWidth, drawHeight, source, 0, 0, size.cx, size.cy, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

HICON ApplicationIcon(bool small) {
  const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                       MAKEINTRESOURCEW(kApplicationIcon), IMAGE_ICON, size, size,
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace ohm::win32
