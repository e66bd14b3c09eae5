#include "color_chooser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "hue_field.h"
#include "swatches.h"

namespace toolkit::qt {

namespace {

// Columns of hues (red, orange, yellow, green, cyan, blue, magenta) and a column of greys; rows
// from light tints through the full colours to dark shades. The plain named colours (maroon,
// olive, teal, navy, silver, ...) all have a cell.
constexpr std::array<QRgb, ColorChooser::kBasicColumns* ColorChooser::kBasicRows> kBasicRgb = {
    0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF, 0xFFFFFF,  //
    0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF, 0xE0E0E0,  //
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xC0C0C0,  //
    0xC00000, 0xC06000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0, 0x808080,  //
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040,  //
    0x400000, 0x402000, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040, 0x000000,
};

// What a person calls each basic colour, in the grid's order.
constexpr std::array<const char*, kBasicRgb.size()> kBasicNames = {
    "pale red",
    "pale orange",
    "pale yellow",
    "pale green",
    "pale cyan",
    "pale blue",
    "pale magenta",
    "white",
    "light red",
    "light orange",
    "light yellow",
    "light green",
    "light cyan",
    "light blue",
    "light magenta",
    "very light grey",
    "red",
    "orange",
    "yellow",
    "green",
    "cyan",
    "blue",
    "magenta",
    "silver",
    "deep red",
    "deep orange",
    "deep yellow",
    "deep green",
    "deep cyan",
    "deep blue",
    "deep magenta",
    "grey",
    "maroon",
    "brown",
    "olive",
    "dark green",
    "teal",
    "navy",
    "purple",
    "dark grey",
    "very dark red",
    "very dark orange",
    "very dark yellow",
    "very dark green",
    "very dark cyan",
    "very dark blue",
    "very dark magenta",
    "black",
};

constexpr int kCustomColumns = 8;

// The chooser's words are those Qt's own catalogues translate for a colour chooser, in the same
// context, so that under another language the chooser speaks it with no catalogue of ours.
QString Tr(const char* text) {
  return QCoreApplication::translate("QColorDialog", text);
}

// The catalogues have no word for luminance. Their word for a colour's brightness is the nearest
// in another language; in English the label keeps its own name.
QString LuminanceLabel() {
  constexpr char kBrightness[] = "&Val:";
  const QString translated = Tr(kBrightness);
  return translated == QLatin1String(kBrightness) ? QStringLiteral("&Lum:") : translated;
}

// Right to left when the catalogue's language is written so, as Qt decides for its own windows.
Qt::LayoutDirection CatalogueDirection() {
  return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") ==
                 QLatin1String("RTL")
             ? Qt::RightToLeft
             : Qt::LeftToRight;
}

QSpinBox* NewNumberBox(const char* name, int max, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, max);
  box->setAlignment(Qt::AlignRight);
  return box;
}

void ShowNumber(QSpinBox* box, int value) {
  // Only when it differs, so a box being typed into keeps its cursor.
  if (box->value() == value) return;
  const QSignalBlocker quiet(box);
  box->setValue(value);
}

}  // namespace

std::span<const QColor> ColorChooser::BasicColors() {
  static const auto colours = [] {
    std::array<QColor, kBasicRgb.size()> result;
    for (std::size_t i = 0; i < kBasicRgb.size(); ++i) result[i] = QColor::fromRgb(kBasicRgb[i]);
    return result;
  }();
  return colours;
}

ColorChooser::ColorChooser(QColor initial, std::span<const QColor> custom_colors, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("toolkit_color_dialog"));
  setWindowTitle(QStringLiteral("Color"));
  setLayoutDirection(CatalogueDirection());

  basic_ = new SwatchGrid(kBasicColumns, BasicColors(), QStringLiteral("basic_"), this);
  basic_->setObjectName(QStringLiteral("basic_colors"));
  custom_ = new SwatchGrid(kCustomColumns, custom_colors, QStringLiteral("custom_"), this);
  custom_->setObjectName(QStringLiteral("custom_colors"));
  for (int i = 0; i < basic_->Count(); ++i) {
    basic_->SetCellName(i, QString::fromLatin1(kBasicNames[i]));
  }
  for (int i = 0; i < custom_->Count(); ++i) {
    custom_->SetCellName(i, QStringLiteral("custom colour %1").arg(i + 1));
  }
  field_ = new HueSatField(this);
  field_->setObjectName(QStringLiteral("hue_saturation"));
  bar_ = new LuminanceBar(this);
  bar_->setObjectName(QStringLiteral("luminance_bar"));
  swatch_ = new ColorSwatch(this);
  swatch_->setObjectName(QStringLiteral("swatch"));
  hue_box_ = NewNumberBox("hue", kMaxHue, this);
  hue_box_->setWrapping(true);
  saturation_box_ = NewNumberBox("saturation", kMaxLevel, this);
  luminance_box_ = NewNumberBox("luminance", kMaxLevel, this);
  red_box_ = NewNumberBox("red", kMaxLevel, this);
  green_box_ = NewNumberBox("green", kMaxLevel, this);
  blue_box_ = NewNumberBox("blue", kMaxLevel, this);
  add_custom_ = new QPushButton(Tr("&Add to Custom Colors"), this);
  add_custom_->setObjectName(QStringLiteral("add_custom"));
  // Enter confirms the dialog wherever the focus is, short of Cancel.
  add_custom_->setAutoDefault(false);

  BuildLayout();

  // The initial colour is shown everywhere and selected in a grid that has it.
  SetRgb(initial);
  ShowCurrent();
  if (int index = basic_->IndexOf(colour_); index >= 0) {
    basic_->Select(index);
  } else {
    custom_->Select(custom_->IndexOf(colour_));
  }

  Connect();
}

void ColorChooser::BuildLayout() {
  auto* basic_label = new QLabel(Tr("&Basic colors"), this);
  basic_label->setBuddy(basic_);
  auto* custom_label = new QLabel(Tr("&Custom colors"), this);
  custom_label->setBuddy(custom_);

  auto* grids = new QVBoxLayout;
  grids->addWidget(basic_label);
  grids->addWidget(basic_);
  grids->addSpacing(8);
  grids->addWidget(custom_label);
  grids->addWidget(custom_);
  grids->addStretch();

  auto* spectrum = new QHBoxLayout;
  spectrum->setSpacing(2);
  spectrum->addWidget(field_);
  spectrum->addWidget(bar_);
  spectrum->addStretch();

  auto* numbers = new QGridLayout;
  numbers->addWidget(swatch_, 0, 0, 3, 1);
  numbers->setColumnMinimumWidth(1, 4);
  const std::array<std::pair<QString, QSpinBox*>, 6> fields = {{{Tr("Hu&e:"), hue_box_},
                                                                {Tr("&Sat:"), saturation_box_},
                                                                {LuminanceLabel(), luminance_box_},
                                                                {Tr("&Red:"), red_box_},
                                                                {Tr("&Green:"), green_box_},
                                                                {Tr("Bl&ue:"), blue_box_}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto* label = new QLabel(fields[i].first, this);
    label->setBuddy(fields[i].second);
    const int row = static_cast<int>(i % 3);
    const int column = 2 + static_cast<int>(i / 3) * 2;
    numbers->addWidget(label, row, column, Qt::AlignRight);
    numbers->addWidget(fields[i].second, row, column + 1);
  }

  auto* editor = new QVBoxLayout;
  editor->addLayout(spectrum);
  editor->addLayout(numbers);
  editor->addWidget(add_custom_);
  editor->addStretch();

  auto* panes = new QHBoxLayout;
  panes->setSpacing(16);
  panes->addLayout(grids);
  panes->addLayout(editor);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(panes);
  layout->addSpacing(4);
  layout->addWidget(buttons);

  // Reading order: grids, then the editor from the field to the numbers, then the buttons.
  QWidget* order[] = {basic_,
                      custom_,
                      field_,
                      bar_,
                      hue_box_,
                      saturation_box_,
                      luminance_box_,
                      red_box_,
                      green_box_,
                      blue_box_,
                      add_custom_,
                      buttons->button(QDialogButtonBox::Ok),
                      buttons->button(QDialogButtonBox::Cancel)};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void ColorChooser::Connect() {
  connect(basic_, &SwatchGrid::picked, this, &ColorChooser::PickBasic);
  connect(custom_, &SwatchGrid::picked, this, &ColorChooser::PickCustom);
  connect(field_, &HueSatField::changed, this,
          [this](int hue, int saturation) { SetHsl(hue, saturation, luminance_); });
  connect(bar_, &LuminanceBar::changed, this,
          [this](int luminance) { SetHsl(hue_, saturation_, luminance); });
  for (QSpinBox* box : {red_box_, green_box_, blue_box_}) {
    connect(box, &QSpinBox::valueChanged, this, &ColorChooser::RgbEdited);
  }
  for (QSpinBox* box : {hue_box_, saturation_box_, luminance_box_}) {
    connect(box, &QSpinBox::valueChanged, this, &ColorChooser::HslEdited);
  }
  connect(add_custom_, &QPushButton::clicked, this, &ColorChooser::AddToCustom);
}

void ColorChooser::SetCaption(const QString& caption) {
  setWindowTitle(QCoreApplication::translate("QColorDialog", caption.toUtf8().constData()));
}

std::vector<QColor> ColorChooser::CustomColors() const {
  std::vector<QColor> colours;
  colours.reserve(custom_->Count());
  for (int i = 0; i < custom_->Count(); ++i) colours.push_back(custom_->Color(i));
  return colours;
}

void ColorChooser::SetRgb(QColor colour) {
  // Eight bits a channel, as the fields show it and the answer gives it.
  colour_ = QColor::fromRgb(colour.rgb());
  // Greys have no hue: the field keeps the last one rather than jumping to red.
  if (const int hue = colour_.hslHue(); hue >= 0) hue_ = hue;
  saturation_ = colour_.hslSaturation();
  luminance_ = colour_.lightness();
}

void ColorChooser::SetHsl(int hue, int saturation, int luminance) {
  hue_ = hue;
  saturation_ = saturation;
  luminance_ = luminance;
  colour_ = QColor::fromRgb(QColor::fromHsl(hue, saturation, luminance).rgb());
  FollowInBasicGrid();
  ShowCurrent();
}

void ColorChooser::ShowCurrent() {
  ShowNumber(red_box_, colour_.red());
  ShowNumber(green_box_, colour_.green());
  ShowNumber(blue_box_, colour_.blue());
  ShowNumber(hue_box_, hue_);
  ShowNumber(saturation_box_, saturation_);
  ShowNumber(luminance_box_, luminance_);
  field_->SetValue(hue_, saturation_);
  bar_->SetValue(hue_, saturation_, luminance_);
  swatch_->SetColor(colour_);
  swatch_->setAccessibleName(QStringLiteral("current colour: red %1, green %2, blue %3")
                                 .arg(colour_.red())
                                 .arg(colour_.green())
                                 .arg(colour_.blue()));
}

void ColorChooser::FollowInBasicGrid() {
  basic_->Select(basic_->IndexOf(colour_));
}

void ColorChooser::PickBasic(int index) {
  custom_->Select(-1);
  SetRgb(basic_->Color(index));
  ShowCurrent();
}

void ColorChooser::PickCustom(int index) {
  basic_->Select(-1);
  SetRgb(custom_->Color(index));
  ShowCurrent();
}

void ColorChooser::RgbEdited() {
  SetRgb(QColor(red_box_->value(), green_box_->value(), blue_box_->value()));
  FollowInBasicGrid();
  ShowCurrent();
}

void ColorChooser::HslEdited() {
  SetHsl(hue_box_->value(), saturation_box_->value(), luminance_box_->value());
}

void ColorChooser::AddToCustom() {
  // Into the slot the user picked, else the next one round.
  const int slot = custom_->Selected() >= 0 ? custom_->Selected() : next_slot_;
  custom_->SetColor(slot, colour_);
  custom_->Select(-1);
  next_slot_ = (slot + 1) % custom_->Count();
}

}  // namespace toolkit::qt
