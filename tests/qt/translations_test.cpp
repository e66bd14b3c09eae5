// The chooser and the error box in the user's language, through the catalogue that ships with Qt,
// loaded as the program loads it at start-up; the program's own texts stay as they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

// For test failures: the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

#include "color_chooser.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/translations.h"

namespace toolkit::qt {
namespace {

struct Texts {
  QString title;
  // Each field's label, by the field's object name.
  std::map<QString, QString> labels;
  QString add, ok, cancel;
  Qt::LayoutDirection direction;
};

Texts Read(ColorChooser& chooser) {
  Texts texts;
  texts.title = chooser.windowTitle();
  for (const QLabel* label : chooser.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) texts.labels[label->buddy()->objectName()] = label->text();
  }
  texts.add = chooser.findChild<QPushButton*>("add_custom")->text();
  auto* buttons = chooser.findChild<QDialogButtonBox*>("buttons");
  texts.ok = buttons->button(QDialogButtonBox::Ok)->text();
  texts.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
  texts.direction = chooser.layoutDirection();
  return texts;
}

// The chooser's English words: its own, and the source texts of Qt's catalogues.
Texts English() {
  return {"Select Color",
          {{"basic_colors", "&Basic colors"},
           {"custom_colors", "&Custom colors"},
           {"hue", "Hu&e:"},
           {"saturation", "&Sat:"},
           {"luminance", "&Lum:"},
           {"red", "&Red:"},
           {"green", "&Green:"},
           {"blue", "Bl&ue:"}},
          "&Add to Custom Colors",
          "OK",
          "Cancel",
          Qt::LeftToRight};
}

// The words the catalogue installed here has for each English one, in the contexts of Qt's own
// colour dialog and standard buttons. They are read, not written down: one Qt release puts a
// no-break space before the French colon, another a plain one.
Texts FromCatalogue(const QTranslator& catalogue, Qt::LayoutDirection direction) {
  const auto word = [&](const char* context, const char* english) {
    const QString translated = catalogue.translate(context, english);
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
  };
  const auto dialog = [&](const char* english) { return word("QColorDialog", english); };
  return {dialog("Select Color"),
          {{"basic_colors", dialog("&Basic colors")},
           {"custom_colors", dialog("&Custom colors")},
           {"hue", dialog("Hu&e:")},
           {"saturation", dialog("&Sat:")},
           // The catalogues have no luminance; the chooser takes their brightness.
           {"luminance", dialog("&Val:")},
           {"red", dialog("&Red:")},
           {"green", dialog("&Green:")},
           {"blue", dialog("Bl&ue:")}},
          dialog("&Add to Custom Colors"),
          word("QPlatformTheme", "OK"),
          word("QPlatformTheme", "Cancel"),
          direction};
}

struct Case {
  const char* locale;
  bool catalogue;
  Qt::LayoutDirection direction;
};

const Case kCases[] = {
    {"C", false, Qt::LeftToRight},
    {"de_DE", true, Qt::LeftToRight},
    {"fr_FR", true, Qt::LeftToRight},
    {"ar_EG", true, Qt::RightToLeft},
};

void ExpectSameTexts(const Texts& shown, const Texts& expected) {
  EXPECT_EQ(shown.title, expected.title);
  EXPECT_EQ(shown.labels, expected.labels);
  EXPECT_EQ(shown.add, expected.add);
  EXPECT_EQ(shown.ok, expected.ok);
  EXPECT_EQ(shown.cancel, expected.cancel);
  EXPECT_EQ(shown.direction, expected.direction);
}

// Every label and button gets at least the room it asks for, inside the window.
void ExpectNothingClipped(ColorChooser& chooser) {
  chooser.show();
  QApplication::processEvents();
  for (QWidget* part : chooser.findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(part) == nullptr && qobject_cast<QPushButton*>(part) == nullptr) {
      continue;
    }
    SCOPED_TRACE(part->objectName().toStdString() + " " +
                 part->property("text").toString().toStdString());
    EXPECT_GE(part->width(), part->sizeHint().width());
    EXPECT_GE(part->height(), part->sizeHint().height());
    const QRect in_window(part->mapTo(&chooser, QPoint(0, 0)), part->size());
    EXPECT_TRUE(chooser.rect().contains(in_window));
  }
  chooser.hide();
}

TEST(QtTranslationsTest, TheChooserSpeaksTheUsersLanguage) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.locale);
    const QtTranslations translations{QLocale(QString::fromLatin1(c.locale))};
    ASSERT_EQ(translations.Loaded(), c.catalogue)
        << "Qt's catalogue for " << c.locale << " (Debian's qt6-translations-l10n) is missing";
    Texts expected = English();
    if (c.catalogue) {
      QTranslator catalogue;
      ASSERT_TRUE(catalogue.load(QLocale(QString::fromLatin1(c.locale)), QStringLiteral("qtbase"),
                                 QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
      expected = FromCatalogue(catalogue, c.direction);
      // A catalogue, or a context, that had none of these words would leave the chooser English
      // unseen.
      EXPECT_NE(expected.title, English().title);
      EXPECT_NE(expected.cancel, English().cancel);
      for (const auto& [field, label] : expected.labels) {
        EXPECT_NE(label, English().labels.at(field)) << field.toStdString();
      }
    }
    ColorChooser chooser(Qt::white, std::vector<QColor>(16, Qt::white));
    chooser.SetCaption(QStringLiteral("Select Color"));
    ExpectSameTexts(Read(chooser), expected);
    ExpectNothingClipped(chooser);
    // A caption the catalogue does not know is the program's own.
    chooser.SetCaption(QStringLiteral("Background"));
    EXPECT_EQ(chooser.windowTitle(), "Background");
  }
}

// The error box's standard button follows the language; the program's own texts do not.
TEST(QtTranslationsTest, TheErrorBoxKeepsTheProgramsWords) {
  struct ErrorCase {
    const char* locale;
    QString ok;
  };
  const ErrorCase cases[] = {{"C", "OK"}, {"de_DE", "OK"}, {"ar_EG", "حسنًا"}};
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.locale);
    const QtTranslations translations{QLocale(QString::fromLatin1(c.locale))};
    std::vector<QString> buttons;
    QString text, informative;
    QTimer::singleShot(0, [&] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no error box open";
      text = box->text();
      informative = box->informativeText();
      for (QAbstractButton* button : box->buttons()) buttons.push_back(button->text());
      box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxDriver().ShowError(nullptr, "zorbel", "Something failed.", true);
    std::sort(buttons.begin(), buttons.end());
    std::vector<QString> expected = {"&End Program", c.ok};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(text, "Something failed.");
    EXPECT_EQ(informative, "Press OK to go on, or End Program to close it.");
  }
}

}  // namespace
}  // namespace toolkit::qt
