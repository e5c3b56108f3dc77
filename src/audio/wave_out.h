// The wave-out device: a PCM output that plays buffers queued by the program, one after the
// other, and reports back to a window.
//
//   waveOutOpen            opens the default output (WAVE_MAPPER) for a PCM format. The call
//                          only reserves the device; MM_WOM_OPEN follows as a window message.
//   waveOutPrepareHeader   marks a buffer header usable; waveOutUnprepareHeader releases it.
//   waveOutWrite           queues a prepared buffer. When the device has played it, the header
//                          comes back with MM_WOM_DONE (lParam: the header).
//   waveOutReset           stops at once: every queued buffer comes back with MM_WOM_DONE, in
//                          the order it was queued.
//   waveOutClose           closes a device that holds no buffer; MM_WOM_CLOSE follows.
//
// Notifications are posted through the dialog host to the window given at open, so they
// arrive on the user-interface thread, in the order they happened, between handlers. wParam of
// every notification is the device handle.
//
// A header belongs to the device from waveOutWrite until its MM_WOM_DONE: the program neither
// touches the header nor its data in that time. A header outlives its device: it may be
// unprepared after the device has closed (the close notification is where buffers are
// released).
//
// Where the sound goes is chosen process-wide (audio/wave_backend.h): the system's sound
// output (ALSA's "default" PCM, or Windows' wave mapper) unless a program or a test selects
// another backend.
#pragma once

#include <cstdint>

namespace ohm {

class CDialog;

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using DWORD_PTR = std::uintptr_t;
using MMRESULT = UINT;

// An open device. Handles are never reused within a process, so a stale one is recognised.
struct WaveOutHandle;
using HWAVEOUT = WaveOutHandle*;

// Results.
inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;  // the device failed in another way
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_ALLOCATED = 4;  // the device is busy
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;  // there is no such device
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;
inline constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
inline constexpr MMRESULT WAVERR_BADFORMAT = 32;     // the device does not take the format
inline constexpr MMRESULT WAVERR_STILLPLAYING = 33;  // buffers are still queued
inline constexpr MMRESULT WAVERR_UNPREPARED = 34;

// The default output device, whichever the desktop routes sound to.
inline constexpr UINT WAVE_MAPPER = 0xFFFFFFFFu;
// Notifications go to a window as messages (the only kind of callback this layer offers).
inline constexpr DWORD CALLBACK_WINDOW = 0x00010000u;

// Window messages of a device.
inline constexpr unsigned MM_WOM_OPEN = 0x3BB;
inline constexpr unsigned MM_WOM_CLOSE = 0x3BC;
inline constexpr unsigned MM_WOM_DONE = 0x3BD;

// The format tag of linear PCM.
inline constexpr WORD WAVE_FORMAT_PCM = 1;

// A PCM format. Samples are little-endian: 8 bits unsigned (centre 128), 16 and 32 bits
// signed, 24 bits signed in three bytes, and 20 bits signed in the upper 20 bits of three bytes
// (the lowest four bits zero). Channels are interleaved; a frame of nBlockAlign bytes holds one
// sample of every channel.
struct WAVEFORMATEX {
  WORD wFormatTag = 0;
  WORD nChannels = 0;
  DWORD nSamplesPerSec = 0;
  DWORD nAvgBytesPerSec = 0;  // nSamplesPerSec × nBlockAlign
  WORD nBlockAlign = 0;       // nChannels × bytes per sample (3 for 20 and 24 bits)
  WORD wBitsPerSample = 0;    // 8, 16, 20, 24 or 32
  WORD cbSize = 0;            // extra format bytes: none for PCM
};

// Header flags.
inline constexpr DWORD WHDR_DONE = 0x01;  // the device has handed the buffer back
inline constexpr DWORD WHDR_PREPARED = 0x02;
inline constexpr DWORD WHDR_BEGINLOOP = 0x04;
inline constexpr DWORD WHDR_ENDLOOP = 0x08;
inline constexpr DWORD WHDR_INQUEUE = 0x10;  // queued on a device

// One buffer of samples. dwBufferLength must be a whole number of frames.
struct WAVEHDR {
  char* lpData = nullptr;
  DWORD dwBufferLength = 0;
  DWORD dwBytesRecorded = 0;
  DWORD_PTR dwUser = 0;
  DWORD dwFlags = 0;
  DWORD dwLoops = 0;
  WAVEHDR* lpNext = nullptr;
  DWORD_PTR reserved = 0;
};

// Opens the device for the format. fdwOpen must be CALLBACK_WINDOW and callbackWindow the
// window that receives the notifications (dwInstance is not used by window notifications).
// Fails with WAVERR_BADFORMAT for a format the device refuses, MMSYSERR_ALLOCATED when it is
// busy and MMSYSERR_NODRIVER when there is none; *phwo is then null.
MMRESULT waveOutOpen(HWAVEOUT* phwo, UINT uDeviceID, const WAVEFORMATEX* pwfx,
                     CDialog* callbackWindow, DWORD_PTR dwInstance, DWORD fdwOpen);
MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
MMRESULT waveOutUnprepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh);
MMRESULT waveOutReset(HWAVEOUT hwo);
MMRESULT waveOutClose(HWAVEOUT hwo);

}  // namespace ohm
