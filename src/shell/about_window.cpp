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

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(8, 8, 225, 129);
    Text1->setReadOnly(true); // can be selected and scrolled, not edited
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The box breaks lines at the line feeds; the carriage returns would show.
    Text1->setPlainText(AboutText().remove('\r'));

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(152, 144, 81, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace corvennel
