// TColorDialog: the modal colour chooser, with sixteen custom-colour slots kept in CustomColors
// as "ColorA=BBGGRR" .. "ColorP=BBGGRR".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/component.h"
#include "toolkit/graphics.h"

namespace toolkit {

class ColorDialogDriver;
class TForm;

class TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TForm& owner);
  ~TColorDialog() override;

  static constexpr std::string_view kClassName = "TColorDialog";
  std::string_view ClassName() const override { return kClassName; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

  const std::vector<std::string>& CustomColors() const { return custom_colors_; }
  void SetCustomColors(std::vector<std::string> entries) { custom_colors_ = std::move(entries); }

  // Opens the chooser modally over the owner form with Color preselected. True when the user
  // confirms: Color then holds the choice and the sixteen slots are written back into
  // CustomColors. False on cancel, leaving both unchanged. Raises EAbort once the application
  // is ending.
  bool Execute();

  void ReadProperty(const DescribedProperty& property, const HandlerLookup& handlers) override;

 private:
  std::unique_ptr<ColorDialogDriver> driver_;
  std::string title_;
  TColor color_ = clBlack;
  std::vector<std::string> custom_colors_;
};

}  // namespace toolkit
