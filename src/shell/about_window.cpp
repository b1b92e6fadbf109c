#include "shell/about_window.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvennel {

namespace {

// Used when the program carries no text of its own.
constexpr const char* kFallbackAboutText = "Corvennel\r\n"
                                           "Version 1.0\r\n"
                                           "Made by the Corvennel team\r\n"
                                           "\r\n"
                                           "Home page: none\r\n"
                                           "E-mail: none\r\n";

// The client area of the window, and where its two controls sit in it, in pixels.
constexpr int kAboutWidth = 254;
constexpr int kAboutHeight = 181;

} // namespace

QString AboutText() {
    QFile file(":/pictures/about.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        return QString::fromLatin1(kFallbackAboutText);
    }
    return QString::fromUtf8(file.readAll());
}

AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("fAbout");
    setWindowTitle("About");
    setFixedSize(kAboutWidth, kAboutHeight);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName("Text1");
    text->setGeometry(8, 8, 225, 129);
    text->setReadOnly(true); // can be selected and scrolled, not edited
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The box breaks lines at the line feeds; the carriage returns would show.
    text->setPlainText(AboutText().remove('\r'));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setGeometry(152, 144, 81, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace corvennel
