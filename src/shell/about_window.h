#pragma once

#include <QDialog>
#include <QString>

namespace corvennel {

// The About window's text, each line ended by a carriage return and line
// feed: the one built into the program, or a plain stand-in if it is missing.
QString AboutText();

// fAbout: the program's name, version and credits in a locked, scrollable
// text (Text1), and "OK" (OKButton), which closes the window.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* owner);
};

} // namespace corvennel
