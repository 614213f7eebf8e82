#include "Unit6.h"

#include "Colours.h"
#include "Fonts.h"
#include "TextFit.h"
#include "Language.h"
#include "PictureLabel.h"

#include <QPixmap>
#include <QPlainTextEdit>

TAboutBox* AboutBox = nullptr;

namespace {
// Ten lines, three of them blank.
QStringList ContactLines() {
    return {Tr(Msg::AboutLine1), Tr(Msg::AboutLine2), QString(), Tr(Msg::AboutLine3), Tr(Msg::AboutLine4),
            QString(), Tr(Msg::AboutLine5), Tr(Msg::AboutLine6), QString(), Tr(Msg::AboutLine7)};
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent) : Form(parent) {
    setWindowTitle(Tr(Msg::AboutTitle, {QStringLiteral(ZEMLOK_VERSION)}));
    SetClientSize(349, 267);
    CentreAtFirstShowing();
    setFont(SystemFont(false));

    Panel1 = new Panel(this);
    Panel1->setGeometry(16, 8, 321, 209);

    // The program's own picture (see ui/pictures), drawn at the size it
    // fills rather than stretched from a smaller one, so it stays sharp;
    // drawn when the box is first shown, not at start-up.
    ProgramIcon = new PictureLabel(AboutPicture(), QSize(129, 153), PictureLabel::Draw::AtFirstShowing, Panel1);
    ProgramIcon->setGeometry(8, 8, 129, 153);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(Tr(Msg::AboutIconName));
    ProgramIcon->setAccessibleDescription(
        Tr(Msg::AboutIconDescription));

    Label1 = new Label(Tr(Msg::Copyright), Panel1);
    Label1->move(36, 184);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(136, 8, 177, 169);
    Memo1->setAccessibleName(Tr(Msg::AboutMemoName));
    Memo1->setAccessibleDescription(Tr(Msg::AboutMemoDescription));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList lines = ContactLines();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // Disabled so that its text can be neither edited nor selected, but
    // drawn as an enabled text is (black on the white panel, or the
    // high-contrast colours), in a frame of the text's own colour: the
    // style's grey frame hardly shows on the white panel.
    Memo1->setEnabled(false);
    Memo1->setFrameStyle(QFrame::Panel | QFrame::Plain);
    Memo1->setLineWidth(1);
    const bool fixedFace = HighContrastInUse() == HighContrast::Off;
    QPalette palette = Memo1->palette();
    const QColor text = fixedFace ? QColor(Qt::black) : palette.color(QPalette::Active, QPalette::Text);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     fixedFace ? QColor(Qt::white) : palette.color(QPalette::Active, QPalette::Base));
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::WindowText, text);
    Memo1->setPalette(palette);

    // The text box cannot take the focus, so a screen reader says the
    // box's text with its title as it opens (and the copyright line, a
    // label of its own).
    QStringList spoken;
    for (const QString& line : lines)
        if (!line.isEmpty()) spoken << line;
    setAccessibleDescription(spoken.join(QLatin1Char(' ')));

    OKButton = new BitButton(BitButton::Kind::Ok, this);
    OKButton->setGeometry(136, 224, 77, 27);
    OKButton->setFont(DialogFont());
    SetActiveControl(OKButton);
    FitToTexts(this);
}
