// The catalogue that ships with Qt (qtbase_<language>.qm in Qt's translations folder) for a
// locale, installed for as long as this lives. It puts the chooser's and the message boxes'
// standard texts into the user's language; the program's own texts have no entry in it and stay
// as they are. With no catalogue for the language everything stays English, and nothing is said.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace toolkit::qt {

class QtTranslations final {
 public:
  explicit QtTranslations(const QLocale& locale);
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace toolkit::qt
