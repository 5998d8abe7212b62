/*
 * Checks the about box through its named child widgets: the texts, the sizes, the icon and the OK
 * button. The last test passes the constructor a file named by the build, for which the product
 * name is empty and the version is the bare prefix.
 */
#include "shell/about/UAbort.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString LabelText(const QWidget& box, const char* name) {
    const auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    // An absent label yields a text that names it, so the comparison fails readably instead of
    // dereferencing null.
    return label != nullptr ? label->text()
                            : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

TEST(AboutBox, ShowsTheProgramsNameAndVersion) {
    const TAboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(LabelText(box, "ProductName"), QStringLiteral("ミルダくん！"));
    EXPECT_EQ(LabelText(box, "Version"), QStringLiteral("Ver.1.0.1.3"));
    EXPECT_EQ(LabelText(box, "Comments"), QStringLiteral("職業適性検査　採点/評定"));

    const auto* icon = box.findChild<QLabel*>(QStringLiteral("Image1"));
    // Ends the test when the label is absent, since the next checks dereference it.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(33, 33));
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));

    const auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, OkClosesTheBoxAccepted) {
    TAboutBox box;
    // Unlike exec(), show() returns at once, so the test can press the button itself.
    box.show();
    box.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, ProgramWithoutBlockShowsEmptyNameAndBareVer) {
    const TAboutBox box(nullptr, QStringLiteral(NO_BLOCK_FILE));
    EXPECT_EQ(LabelText(box, "ProductName"), QString());
    EXPECT_EQ(LabelText(box, "Version"), QStringLiteral("Ver."));
}

} // namespace
