// The Win32 timer driver: a SetTimer timer of the owner form's window with an id of its own.
#pragma once

#include "toolkit/drivers.h"
#include "toolkit/win32/form.h"

namespace toolkit::win32 {

class Win32TimerDriver final : public TimerDriver {
 public:
  Win32TimerDriver(TTimer& timer, Win32FormDriver& owner);
  ~Win32TimerDriver() override;
  Win32TimerDriver(const Win32TimerDriver&) = delete;
  Win32TimerDriver& operator=(const Win32TimerDriver&) = delete;

  bool Start(int interval_ms) override;
  void Stop() override;

  UINT_PTR Id() const { return id_; }

 private:
  Win32FormDriver& owner_;
  UINT_PTR id_;
};

}  // namespace toolkit::win32
