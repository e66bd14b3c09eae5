// The core on the headless widget set: a platform per test, and one form named "form" that a test
// puts buttons and timers on. The seam plays the platform and the user.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_seam.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    toolkit::Application->Initialize();
    form_ = &toolkit::Application->InsertComponent(std::make_unique<toolkit::TForm>());
    form_->SetName("form");
  }

  toolkit::TForm& Form() { return *form_; }
  toolkit::test_seam::Session& Seam() { return session_; }

  toolkit::TButton& AddButton(std::string name, toolkit::TNotifyEvent on_click = {}) {
    auto& button = form_->InsertComponent(std::make_unique<toolkit::TButton>(*form_));
    button.SetName(std::move(name));
    button.SetOnClick(std::move(on_click));
    return button;
  }

  // A timer of 20 ms, enabled and running once it has a handler.
  toolkit::TTimer& AddTimer(std::string name, toolkit::TNotifyEvent on_timer = {}) {
    auto& timer = form_->InsertComponent(std::make_unique<toolkit::TTimer>(*form_));
    session_.NameLastTimer(name);
    timer.SetName(std::move(name));
    timer.SetInterval(20);
    timer.SetOnTimer(std::move(on_timer));
    return timer;
  }

  const std::vector<toolkit::test_seam::ShownBox>& Boxes() { return session_.TheScript().boxes; }

 private:
  toolkit::test_seam::Session session_;  // outlives the platform brought up on it
  toolkit::Platform platform_{session_.Device()};
  toolkit::TForm* form_ = nullptr;
};
