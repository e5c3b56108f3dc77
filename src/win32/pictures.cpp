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
