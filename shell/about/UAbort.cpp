#include "shell/about/UAbort.h"

#include "graphics/QtBoundary.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ProgramIcon.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // the version block is text from a file
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// A bevelled panel: a lowered outer ring around a raised inner one.
QFrame* BevelPanel(QWidget* parent, QRect geometry) {
    auto* outer = new QFrame(parent);
    outer->setObjectName(QStringLiteral("Panel1"));
    outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->setLineWidth(1);
    outer->setGeometry(geometry);
    auto* inner = new QFrame(outer);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);
    inner->setGeometry(1, 1, geometry.width() - 2, geometry.height() - 2);
    return outer;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent, const QString& programFile) : QDialog(parent) {
    CreateControls();
    FormCreate(programFile);
}

void TAboutBox::CreateControls() {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(AppTexts::WindowFont());
    setFixedSize(298, 213);

    Panel1 = BevelPanel(this, QRect(8, 8, 281, 161));
    Image1 = PlaceLabel(Panel1, "Image1", QString(), QRect(8, 8, 33, 33));
    Image1->setPixmap(ProgramIconPixmap());
    Image1->setAlignment(Qt::AlignCenter);
    ProductName =
        PlaceLabel(Panel1, "ProductName", QStringLiteral("プロダクト名"), QRect(88, 16, 180, 16));
    Version =
        PlaceLabel(Panel1, "Version", QStringLiteral("バージョン番号"), QRect(88, 40, 180, 16));
    Comments = PlaceLabel(Panel1, "Comments", QStringLiteral("職業適性検査　採点/評定"),
                          QRect(8, 104, 265, 32));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 178, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TAboutBox::FormCreate(const QString& programFile) {
    GetVer1.SetFileName(QStringToPath(programFile));
    ProductName->setText(TextToQString(GetVer1.ProductName()));
    Version->setText(QStringLiteral("Ver.") + TextToQString(GetVer1.FileVersion()));
}
