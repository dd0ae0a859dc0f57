/*
 * Checks where windows open, first as plain rectangle arithmetic and then with real windows.
 * CentredOver and PlacedBeside are called with tables of rectangles; the later tests show a form,
 * its dialogs and its preview on a screen area the test chooses. Most of those start from a
 * PlacedForm, which sets the area, prepares the settings file and shows the form in its
 * constructor, so the form is already placed when the test body goes on. Each _data slot fills the
 * rows that the slot of the same name fetches by column name.
 */
#include "ui/WindowPlacement.h"

#include "app/AboutDlg.h"
#include "FormTestSupport.h"
#include "preview/PreviewWindow.h"
#include "release/ControlIds.h"
#include "settings/BiographyList.h"
#include "ui/AddBiographyDlg.h"
#include "ui/ReleaseFormDlg.h"
#include "ui/ScreenArea.h"

#include <memory>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(QRect)

namespace {

const QString kSettingsFile = QStringLiteral("Sleevescribe.ini");

// A release form shown on a screen of the given available area.
class PlacedForm
{
public:
    // The order matters: the screen area is set by the first member, and the settings file is in
    // the folder before the form is constructed, because the form loads its settings while being
    // built.
    explicit PlacedForm(const QRect& area) : screen(area)
    {
        folder.AddSettingsFile(TestDataPath(kSettingsFile));
        form = std::make_unique<CReleaseFormDlg>(biographyList, prompts);
        form->show();
        // The outcome is kept for the test to check, because a QVERIFY here would only return from
        // the constructor and let the test run on.
        exposed = QTest::qWaitForWindowExposed(form.get());
    }

    QPushButton& Button(int id) const { return form->controls().Get<QPushButton>(id); }

    // Members are built from top to bottom and destroyed in reverse. The form comes after the
    // prompts and the list it is constructed with, so it is gone before they are, and the screen
    // area outlasts them.
    ScopedScreenArea screen;
    WorkingFolder folder;
    // Mutable so that a test holding a const PlacedForm can still set savePath or pass the prompts
    // to a dialog.
    mutable RecordingPrompts prompts;
    CBiographyList biographyList;
    std::unique_ptr<CReleaseFormDlg> form;
    bool exposed = false;
};

// The form as the template makes it, on a screen it fits.
QSize TemplateSize()
{
    // The reference form and its screen area are destroyed on return, so a caller can set up an
    // area of its own afterwards.
    const PlacedForm reference(QRect(0, 0, 4000, 3000));
    return reference.form->size();
}

// The Tab order as the names of the controls it visits, once round.
QStringList TabOrder(QWidget& window)
{
    QStringList names;
    // The focus chain is a ring, so the walk ends when it comes back to the window it started
    // from.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        // isHidden() tells whether the control itself is hidden, so one that is merely scrolled
        // out of sight still counts.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->isHidden()) {
            names << widget->objectName();
        }
    }
    return names;
}

bool Near(const QPoint& a, const QPoint& b)
{
    // Halving odd sizes can shift a centre by a pixel in each direction. An offset of (1, 1)
    // passes; (2, 1) does not.
    return (a - b).manhattanLength() <= 2;
}

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centredOver_data();
    void centredOver();
    void placedBeside_data();
    void placedBeside();
    void formOpensCentredOnItsScreen_data();
    void formOpensCentredOnItsScreen();
    void aPositionSetBeforeShowingStands();
    void formOnASmallerScreenScrollsAndKeepsEveryControlInReach_data();
    void formOnASmallerScreenScrollsAndKeepsEveryControlInReach();
    void aFocusMovedByTheProgramScrollsIntoSight();
    void aboutBoxAndAddDialogOpenCentredOverTheForm();
    void previewOpensBesideTheFormOrOverTheSideWithoutSave_data();
    void previewOpensBesideTheFormOrOverTheSideWithoutSave();
};

void WindowPlacementTest::centredOver_data()
{
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("on the screen") << screen << QSize(920, 680) << screen << QPoint(500, 200);
    // The area's own offset counts: 64 + (1856 - 920) / 2 = 532.
    QTest::newRow("on a screen beside a panel") << QRect(64, 0, 1856, 1080) << QSize(920, 680)
                                                << QRect(64, 0, 1856, 1080) << QPoint(532, 200);
    // Centred on the owner, not the screen: 500 + (920 - 400) / 2 = 760 and 200 + (680 - 100) / 2
    // = 490.
    QTest::newRow("over its owner")
        << QRect(500, 200, 920, 680) << QSize(400, 100) << screen << QPoint(760, 490);
    // Plain centring gives (-200, 950). The left edge is moved to 0, and the top to 1080 - 300 =
    // 780 so that the bottom fits.
    QTest::newRow("over an owner at the screen's edge, pushed inside")
        << QRect(-300, 900, 600, 400) << QSize(400, 300) << screen << QPoint(0, 780);
    // Centring gives (-60, -28), outside the area at the top left. That corner wins over the
    // bottom right one, which cannot fit as well.
    QTest::newRow("larger than the screen: its title bar stays in sight")
        << QRect(0, 24, 800, 576) << QSize(920, 680) << QRect(0, 24, 800, 576) << QPoint(0, 24);
}

void WindowPlacementTest::centredOver()
{
    QFETCH(QRect, over);
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredOver(over, frame, area), topLeft);
}

void WindowPlacementTest::placedBeside_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("keepClear");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect form(500, 200, 920, 680);
    const QRect saveOnTheRight(1280, 760, 120, 60);
    const QSize preview(904, 680);
    // The owner ends at 920, and 920 + 904 = 1824 still fits within 1920.
    QTest::newRow("room on the right")
        << QRect(0, 200, 920, 680) << QRect(780, 760, 120, 60) << preview << QRect(0, 0, 1920, 1080)
        << QRect(920, 200, 904, 680);
    // The owner touches the right edge of the screen, so the window goes to 1000 - 904 = 96.
    QTest::newRow("room on the left only")
        << QRect(1000, 200, 920, 680) << QRect(1780, 760, 120, 60) << preview
        << QRect(0, 0, 1920, 1080) << QRect(96, 200, 904, 680);
    // Each side has only 500 pixels free for a width of 904. The window ends where the Save
    // buttons start: 1280 - 904 = 376.
    QTest::newRow("no room: over the left side, short of the Save buttons")
        << form << saveOnTheRight << preview << QRect(0, 0, 1920, 1080)
        << QRect(376, 200, 904, 680);
    // Ending at 860 with the full width would start at -44, so the left edge stays at 0 and the
    // width drops from 904 to 860.
    QTest::newRow("no room on a narrow screen: narrowed to the Save buttons")
        << QRect(0, 0, 1024, 700) << QRect(860, 600, 140, 60) << preview << QRect(0, 0, 1024, 768)
        << QRect(0, 0, 860, 680);
    // The window starts where the Save buttons end, 520 + 120 = 640, and ends at 1544, inside the
    // screen.
    QTest::newRow("Save buttons on the left: over the right side")
        << form << QRect(520, 760, 120, 60) << preview << QRect(0, 0, 1920, 1080)
        << QRect(640, 200, 904, 680);
    // The height is cut from 900 to the area's 576, and the width to the 700 pixels left of the
    // Save buttons.
    QTest::newRow("no taller than the screen, and inside it")
        << QRect(0, 24, 800, 900) << QRect(700, 800, 80, 60) << QSize(904, 900)
        << QRect(0, 24, 800, 576) << QRect(0, 24, 700, 576);
}

void WindowPlacementTest::placedBeside()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, keepClear);
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    const QRect result = PlacedBeside(owner, keepClear, frame, area);
    QCOMPARE(result, placed);
    QVERIFY(area.contains(result));
}

void WindowPlacementTest::formOpensCentredOnItsScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("a desktop screen") << QRect(0, 0, 1920, 1080);
    QTest::newRow("a screen less a panel on top") << QRect(0, 32, 1600, 1168);
    QTest::newRow("the second of two screens") << QRect(1920, 0, 1280, 1024);
}

void WindowPlacementTest::formOpensCentredOnItsScreen()
{
    QFETCH(QRect, area);
    // Taken before the form under test is built, so the two forms and their screen areas do not
    // overlap in time.
    const QSize templateSize = TemplateSize();
    const PlacedForm placed(area);
    QVERIFY(placed.exposed);
    const QRect frame = placed.form->frameGeometry();
    QVERIFY2(Near(frame.center(), area.center()),
             qPrintable(QStringLiteral("frame centre %1,%2, screen centre %3,%4")
                            .arg(frame.center().x())
                            .arg(frame.center().y())
                            .arg(area.center().x())
                            .arg(area.center().y())));
    QCOMPARE(placed.form->size(), templateSize);
    // Equal minimum and maximum sizes mean that the user cannot resize the form when it fits the
    // screen.
    QCOMPARE(placed.form->minimumSize(), placed.form->maximumSize());
    QVERIFY(placed.form->findChild<QScrollArea*>() == nullptr);
}

void WindowPlacementTest::aPositionSetBeforeShowingStands()
{
    const ScopedScreenArea screen(QRect(0, 0, 1920, 1080));
    const WorkingFolder folder;
    folder.AddSettingsFile(TestDataPath(kSettingsFile));
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts);
    // The form is built by hand here because PlacedForm shows it at once, and the move has to come
    // before show(). For a window, move() sets the corner of the frame, hence the comparison with
    // frameGeometry().
    form.move(10, 20);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(10, 20));
}

void WindowPlacementTest::formOnASmallerScreenScrollsAndKeepsEveryControlInReach_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("smaller both ways") << QRect(0, 0, 800, 576);
    QTest::newRow("too low only") << QRect(0, 0, 1920, 500);
    QTest::newRow("too narrow only") << QRect(0, 0, 600, 1080);
}

void WindowPlacementTest::formOnASmallerScreenScrollsAndKeepsEveryControlInReach()
{
    QFETCH(QRect, area);
    // This form stays alive as the reference for both the Tab order and the full page size.
    const PlacedForm large(QRect(0, 0, 4000, 3000));
    const QStringList tabOrder = TabOrder(*large.form);
    const PlacedForm placed(area);
    QVERIFY(placed.exposed);
    CReleaseFormDlg& form = *placed.form;

    QVERIFY(area.contains(form.frameGeometry()));
    auto* scrollArea = form.findChild<QScrollArea*>(QStringLiteral("formScrollArea"));
    QVERIFY(scrollArea != nullptr);
    QCOMPARE(scrollArea->widget()->size(), large.form->size());
    // The scroll area must not become a Tab stop of its own, as its name would then appear in the
    // list.
    QCOMPARE(TabOrder(form), tabOrder);
    QCOMPARE(QApplication::focusWidget(),
             &form.controls().Get<QWidget>(static_cast<int>(ControlId::AlbumTitleEdit)));

    // The scroll bars reach every part of the form, and each control scrolls into sight.
    const QWidget& page = *scrollArea->widget();
    const QRect viewport = scrollArea->viewport()->rect();
    // A scroll bar's maximum is the part of the page that does not fit: a page of 700 in a
    // viewport of 500 gives 200. Where the page fits, the difference is negative and the maximum
    // is 0.
    QCOMPARE(scrollArea->verticalScrollBar()->maximum(),
             std::max(0, page.height() - viewport.height()));
    QCOMPARE(scrollArea->horizontalScrollBar()->maximum(),
             std::max(0, page.width() - viewport.width()));
    for (QWidget* control : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) {
            continue;
        }
        scrollArea->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(scrollArea->viewport(), QPoint(0, 0)), control->size());
        // Overlap is enough here, since a control larger than the viewport could never be
        // contained in it.
        QVERIFY2(shown.intersects(viewport), qPrintable(control->objectName()));
    }

    // A Save of the empty form names its first field and scrolls back to it.
    QPushButton& save = placed.Button(CReleaseFormDlg::kSaveCorvidHallButton);
    // The click lands in the middle of the button, so the button is scrolled into view first.
    scrollArea->ensureWidgetVisible(&save, 0, 0);
    placed.prompts.savePath = placed.folder.Path(QStringLiteral("post.txt"));
    QTest::mouseClick(&save, Qt::LeftButton);
    // The count starts at construction, so this also proves that loading the settings raised no
    // message.
    QCOMPARE(placed.prompts.messages.size(), std::size_t{1});
    auto& albumTitle = form.controls().Get<QWidget>(static_cast<int>(ControlId::AlbumTitleEdit));
    QCOMPARE(QApplication::focusWidget(), &albumTitle);
    QTRY_VERIFY(QRect(albumTitle.mapTo(scrollArea->viewport(), QPoint(0, 0)), albumTitle.size())
                    .intersects(viewport));
}

void WindowPlacementTest::aFocusMovedByTheProgramScrollsIntoSight()
{
    const PlacedForm placed(QRect(0, 0, 640, 400));
    QVERIFY(placed.exposed);
    auto* scrollArea = placed.form->findChild<QScrollArea*>(QStringLiteral("formScrollArea"));
    QVERIFY(scrollArea != nullptr);
    QPushButton& exit = placed.Button(CReleaseFormDlg::kExitButton);
    // Demands the whole button, unlike the overlap test above. It must be false at first, or the
    // check after the focus change would prove nothing.
    const auto shown = [&] {
        return scrollArea->viewport()->rect().contains(
            QRect(exit.mapTo(scrollArea->viewport(), QPoint(0, 0)), exit.size()));
    };
    QVERIFY(!shown());
    // QScrollArea follows Tab by itself; focus set from code has to be followed by the form.
    exit.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(shown());
}

void WindowPlacementTest::aboutBoxAndAddDialogOpenCentredOverTheForm()
{
    const PlacedForm placed(QRect(0, 0, 1920, 1080));
    QVERIFY(placed.exposed);
    const QPoint formCentre = placed.form->frameGeometry().center();

    // The dialogs are children of the form but live on the stack. Being declared after it, they
    // are destroyed first, so the form never deletes them.
    CAboutDlg about(placed.form.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(Near(about.frameGeometry().center(), formCentre));

    CAddBiographyDlg add(placed.form->programDirectory(), placed.prompts, placed.form.get());
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    QVERIFY(Near(add.frameGeometry().center(), formCentre));
}

void WindowPlacementTest::previewOpensBesideTheFormOrOverTheSideWithoutSave_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QString>("where");
    QTest::newRow("a wide screen") << QRect(0, 0, 3200, 1200) << QStringLiteral("right");
    QTest::newRow("a desktop screen, form at the right edge")
        << QRect(0, 0, 1920, 1080) << QStringLiteral("left");
    QTest::newRow("a laptop screen") << QRect(0, 0, 1280, 800) << QStringLiteral("over");
    QTest::newRow("a screen smaller than the form")
        << QRect(0, 0, 800, 576) << QStringLiteral("over");
}

void WindowPlacementTest::previewOpensBesideTheFormOrOverTheSideWithoutSave()
{
    QFETCH(QRect, area);
    QFETCH(QString, where);
    const PlacedForm placed(area);
    QVERIFY(placed.exposed);
    CReleaseFormDlg& form = *placed.form;
    if (where == QStringLiteral("left")) {
        // QRect::right() is the last pixel inside, 1919 for a width of 1920, so 1 is added before
        // the frame's width is taken off.
        form.move(area.right() + 1 - form.frameGeometry().width(), form.frameGeometry().top());
        // The window system may apply the move later, and the preview is placed by where the form
        // is when it opens.
        QTRY_COMPARE(form.frameGeometry().right(), area.right());
    }
    form.preview().Open();
    PreviewWindow& preview = *form.preview().window();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const QRect formFrame = form.frameGeometry();
    const QRect previewFrame = preview.frameGeometry();

    QVERIFY(area.contains(previewFrame));
    if (where == QStringLiteral("right")) {
        // Directly adjacent, with neither gap nor overlap: a form frame from 0 with width 920 has
        // right() 919, so the preview starts at 920.
        QCOMPARE(previewFrame.left(), formFrame.right() + 1);
    } else if (where == QStringLiteral("left")) {
        QCOMPARE(previewFrame.right(), formFrame.left() - 1);
    } else {
        // The exact position is left open here; what counts is that both Save buttons stay
        // uncovered, compared in global coordinates.
        for (const int id :
             {CReleaseFormDlg::kSaveCorvidHallButton, CReleaseFormDlg::kSaveLanternSquareButton}) {
            const QPushButton& save = placed.Button(id);
            QVERIFY(!previewFrame.intersects(QRect(save.mapToGlobal(QPoint(0, 0)), save.size())));
        }
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
