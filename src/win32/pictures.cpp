#include "win32/pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "win32/picture_ink.h"
#include "win32/resource_ids.h"

namespace ohm::win32 {
namespace {

// The colour legend's swatches include black, white and grey bands, which must not turn into
// the text and face colours: that picture is drawn as it was made.
constexpr int kColourLegend = 134;

PictureRgb FromColorref(COLORREF colour) {
  return PictureRgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Gives the picture's pixels (24 bits, blue, green, red) the dialog's colours: paper the face
// colour, ink the text colour (see InkOnFace).
void TintBitmap(HBITMAP bitmap, PictureRgb face, PictureRgb ink) {
  DIBSECTION dib{};
  if (GetObjectW(bitmap, sizeof(dib), &dib) != sizeof(dib) || dib.dsBm.bmBits == nullptr ||
      dib.dsBm.bmBitsPixel != 24)
    return;
  auto* rows = static_cast<std::uint8_t*>(dib.dsBm.bmBits);
  for (LONG y = 0; y < dib.dsBm.bmHeight; ++y) {
    std::uint8_t* pixel = rows + static_cast<std::ptrdiff_t>(y) * dib.dsBm.bmWidthBytes;
    for (LONG x = 0; x < dib.dsBm.bmWidth; ++x, pixel += 3) {
      const PictureRgb mapped = InkOnFace({pixel[2], pixel[1], pixel[0]}, face, ink);
      pixel[0] = mapped.b;
      pixel[1] = mapped.g;
      pixel[2] = mapped.r;
    }
  }
  GdiFlush();
}

// Each picture loaded once for the system colours it was tinted with; loaded and tinted again
// when those change (the system repaints every window after WM_SYSCOLORCHANGE).
HBITMAP LoadPictureBitmap(int resource) {
  struct Tinted {
    HBITMAP bitmap = nullptr;
    COLORREF face = 0;
    COLORREF ink = 0;
  };
  static std::map<int, Tinted> cache;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  const bool asMade = resource % kDoubleSizeOffset == kColourLegend;
  const auto it = cache.find(resource);
  if (it != cache.end()) {
    if (asMade || (it->second.face == face && it->second.ink == ink)) return it->second.bitmap;
    if (it->second.bitmap != nullptr) DeleteObject(it->second.bitmap);
    cache.erase(it);
  }
  auto bitmap =
      static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (bitmap != nullptr && !asMade) TintBitmap(bitmap, FromColorref(face), FromColorref(ink));
  cache.emplace(resource, Tinted{bitmap, face, ink});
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

namespace {

// Looked up when first needed: a Windows without them still starts.
template <typename Function>
Function User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 != nullptr
             ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
             : nullptr;
}

}  // namespace

unsigned DpiOfWindow(HWND hwnd) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const GetDpi getDpi = User32Function<GetDpi>("GetDpiForWindow");
  if (getDpi != nullptr && hwnd != nullptr) {
    if (const UINT dpi = getDpi(hwnd); dpi != 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<unsigned>(dpi) : 96u;
}

int SystemMetricForDpi(int index, unsigned dpi) {
  using GetMetric = int(WINAPI*)(int, UINT);
  static const GetMetric getMetric = User32Function<GetMetric>("GetSystemMetricsForDpi");
  if (getMetric != nullptr && dpi != 0) return getMetric(index, dpi);
  return GetSystemMetrics(index);
}

HICON ApplicationIcon(bool small, unsigned dpi) {
  const int index = small ? SM_CXSMICON : SM_CXICON;
  const int size = dpi != 0 ? SystemMetricForDpi(index, dpi) : GetSystemMetrics(index);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                       MAKEINTRESOURCEW(kApplicationIcon), IMAGE_ICON, size, size,
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

void SetDialogScalingOff(HWND dialog) {
  // Windows would scale the dialog's controls and fonts itself on a change of scale (per
  // monitor, version 2); the window lays itself out for the new scale instead.
  using SetBehaviour =
      BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
  static const SetBehaviour set = User32Function<SetBehaviour>("SetDialogDpiChangeBehavior");
  if (set != nullptr) set(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}

}  // namespace ohm::win32
