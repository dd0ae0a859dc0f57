#include "ui/BiographyPanel.h"

#include "FormTestSupport.h"
#include "settings/BiographyList.h"
#include "ui/AddBiographyDlg.h"
#include "ui/ReleaseFormDlg.h"

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

const std::string kNotFound = "The File Sleevescribe.ini not found!";

QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row) {
        items << list.item(row)->text();
    }
    return items;
}

QStringList Names(std::initializer_list<const char*> utf8)
{
    QStringList names;
    for (const char* name : utf8) {
        names << QString::fromUtf8(name);
    }
    return names;
}

} // namespace

class BiographyPanelTest : public QObject
{
    Q_OBJECT

private:
    void WriteSettings(const std::string& bytes) const
    {
        std::ofstream file(folder_->Path(QStringLiteral("Sleevescribe.ini")),
                           std::ios::binary | std::ios::trunc);
        file << bytes;
    }

    // Starts the form on the settings file as it is at that moment.
    void StartForm()
    {
        form_ = std::make_unique<CReleaseFormDlg>(list_, prompts_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    QListWidget& ListBox() const
    {
        return form_->controls().Get<QListWidget>(static_cast<int>(ControlId::BiographyListBox));
    }

    // Clicks "Add" and runs `whileOpen` in the dialog's modal loop; false when no dialog opened.
    bool ClickAdd(const std::function<void(CAddBiographyDlg&)>& whileOpen)
    {
        bool opened = false;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CAddBiographyDlg*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (opened) {
                whileOpen(*dialog);
                dialog->reject();
            }
        });
        timer.start(0);
        QTest::mouseClick(&form_->controls().Get<QPushButton>(BiographyPanel::kAddButton),
                          Qt::LeftButton);
        return opened;
    }

    // A double-click as a hand makes it: the first click selects, the second reports.
    void DoubleClick(const QPoint& at) const
    {
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(ListBox().viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<WorkingFolder> folder_;
    RecordingPrompts prompts_;
    CBiographyList list_;
    std::unique_ptr<CReleaseFormDlg> form_;

private Q_SLOTS:
    // The list sorts in the user's language, and a Russian user's puts Cyrillic first; the order
    // below is English, set before the list's first comparison.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        folder_ = std::make_unique<WorkingFolder>();
        prompts_ = RecordingPrompts();
        list_ = CBiographyList();
    }

    void cleanup()
    {
        form_.reset();
        folder_.reset();
    }

    void listsTheDisplayNamesAlphabeticallyWithoutRegardToCase()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nann=Ua\r\nMark=UM\r\nbob=Ub\r\nAnn=UA\r\n"
                      "Ann_Smith=U1\r\n\xDF=U9\r\n\xE0=U8\r\n");
        StartForm();
        // Я and а: Cyrillic after Latin, in its own alphabetical order.
        QCOMPARE(Items(ListBox()),
                 Names({"Ann", "ann", "Ann Smith", "bob", "Mark", "Zoe", "а", "Я"}));
        QVERIFY(prompts_.messages.empty());
    }

    void doubleClickPutsTheNameAndOneSpaceOnTheClipboard()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nAnn_Smith=U1\r\n");
        StartForm();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        const QRect annSmith = ListBox().visualItemRect(ListBox().item(0));
        QCOMPARE(ListBox().item(0)->text(), QStringLiteral("Ann Smith"));

        DoubleClick(annSmith.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann Smith "));
        QCOMPARE(ListBox().selectedItems(), QList<QListWidgetItem*>{ListBox().item(0)});
        QCOMPARE(QApplication::focusWidget(), &ListBox());

        DoubleClick(annSmith.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann Smith "));
        QVERIFY(prompts_.messages.empty());
    }

    void doubleClickWithNothingSelectedShowsItsMessage()
    {
        WriteSettings("[Personnel]\r\n");
        StartForm();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        DoubleClick(QPoint(5, 5));
        QCOMPARE(prompts_.messages, std::vector<std::string>{"No choice in Bio-list!"});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void addReloadsTheListWhateverHappenedInTheDialog()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        QVERIFY(ClickAdd([this](CAddBiographyDlg&) {
            // Changed by hand while the dialog is open; the dialog itself adds nothing.
            WriteSettings("[Personnel]\r\nZoe=UZ\r\nMark=UM\r\n");
        }));
        QCOMPARE(Items(ListBox()), Names({"Mark", "Zoe"}));
        QCOMPARE(list_.count(), std::size_t{2});
        QVERIFY(prompts_.messages.empty());
    }

    void referencesAddedInOneVisitAreListedWhenItCloses()
    {
        WriteSettings("[XXBB]\r\nTitleBeg=[b]\r\n");
        StartForm();
        QVERIFY(ClickAdd([](CAddBiographyDlg& dialog) {
            auto& name =
                dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::NameEdit));
            auto& url = dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::UrlEdit));
            auto& save = dialog.controls().Get<QPushButton>(CAddBiographyDlg::kSaveButton);
            for (const char* artist : {"  Ann Smith  ", "Bob"}) {
                TypeText(name, QLatin1String(artist));
                TypeText(url, QStringLiteral("U"));
                QTest::mouseClick(&save, Qt::LeftButton);
            }
        }));
        QCOMPARE(Items(ListBox()), Names({"Ann Smith", "Bob"}));
        QCOMPARE(list_[0], (BiographyRef{"Ann Smith", "U"}));
        QVERIFY(prompts_.messages.empty());
    }

    void withoutSettingsFileTheMessageShowsTwiceAndTheListEmpties()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        std::filesystem::remove(folder_->Path(QStringLiteral("Sleevescribe.ini")));

        QVERIFY(!ClickAdd([](CAddBiographyDlg&) {}));
        QCOMPARE(prompts_.messages, (std::vector<std::string>{kNotFound, kNotFound}));
        QCOMPARE(ListBox().count(), 0);
        // The post goes on linking what the last load found.
        QCOMPARE(list_.count(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(folder_->Path(QStringLiteral("Sleevescribe.ini"))));
    }
};

QTEST_MAIN(BiographyPanelTest)
#include "BiographyPanelTest.moc"
