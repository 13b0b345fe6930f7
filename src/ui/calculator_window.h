#pragma once

#include <store_locations.h>
#include <stored_lengths.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QDialog;
class QMenu;

namespace Ui {
class Form1;
}

namespace kestrova::settings {
class TNiceSettings;
}

namespace kestrova::ui {

struct AnyJawSetUp;

// The calculator window. Its controls come from calculatorwindow.ui; its behaviour is
// the handlers below, attached once the definition is loaded, so loading
// runs none of them. Left, Top, Width and Height are the outer frame in
// screen pixels, reachable by name for the settings component.
class TForm1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    // The language chosen in the Language menu ("de", "en"), empty until
    // one is: the windows then speak the system's language. Stored with
    // the other settings from the first choice on.
    Q_PROPERTY(QString Language READ Language WRITE setLanguage)

public:
    // Builds the window hidden at the top-left corner of the primary screen
    // and runs FormCreate; an exception escaping it is reported and the
    // window is completed all the same. The window and the shim chart it
    // opens keep their settings in the stores at `stores`.
    TForm1(calc::StoredLengths &values, const settings::StoreLocations &stores, QWidget *parent = nullptr);
    ~TForm1() override;

    // Builds the About window that Button4Click shows. It is built on the
    // first click, so the calculator window is on the screen sooner, and
    // then kept for every later showing.
    void setAboutWindow(std::function<QDialog *()> build) { m_buildAbout = std::move(build); }

    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);
    int Width() const;
    void setWidth(int width);
    int Height() const;
    void setHeight(int height);
    QString Language() const { return m_language; }
    // A language of ours is applied to every window at once; any other
    // text is ignored.
    void setLanguage(const QString &code);

    // The language stored by this window, read before any window is built,
    // so that the windows are built in it. Empty when none is stored.
    static QString storedLanguage(const settings::StoreLocations &stores);

    settings::TNiceSettings *NiceSettings1 = nullptr;

    // The tools, each with its shortcut, which works anywhere in the window
    // from the start; the right-click menu and the Tools button's menu
    // (Button5) are built on their first use and show the same items.
    QAction *CopyResult1 = nullptr;
    QAction *ShimChart1 = nullptr;
    QAction *CorrectFromDial1 = nullptr;
    QAction *ShimsOnAnyJaw1 = nullptr;
    QAction *ChooseLanguage1 = nullptr; // the Language item, its submenu Language1
    QAction *Help1 = nullptr;
    QMenu *Language1 = nullptr; // one checkable item per language, in its own name
    QMenu *PopupMenu1 = nullptr;
    QMenu *ToolsMenu1 = nullptr;

    // Handlers, named after the control and the event.
    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void Button5Click(QObject *Sender);
    void RadioGroup1Click(QObject *Sender);
    void eDiaChange(QObject *Sender);
    void eOffsetChange(QObject *Sender);
    void eWidthChange(QObject *Sender);
    void FormContextPopup(QObject *Sender, const QPoint &globalPos);
    void CopyResult1Click(QObject *Sender);
    void ShimChart1Click(QObject *Sender);
    void CorrectFromDial1Click(QObject *Sender);
    void ShimsOnAnyJaw1Click(QObject *Sender);
    // The language list on its own, under the Tools button (the item's
    // shortcut; in a menu the item opens the list as its submenu).
    void ChooseLanguage1Click(QObject *Sender);
    void LanguageClick(QObject *Sender, const QString &code);
    void Help1Click(QObject *Sender);

Q_SIGNALS:
    // The window was closed; as the main window this ends the program.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void attachHandlers();
    void configureSettings();
    // Adds the language to the properties NiceSettings1 stores.
    void storeLanguage();
    void buildTools();
    void buildLanguageMenu();
    void buildPopupMenu();
    void buildToolsMenu();
    // Copy result can be used while the result label shows something.
    void enableCopyResult();
    // The current language checked in the language list.
    void checkCurrentLanguage();
    // The texts the window sets itself, in the language spoken now: the
    // controls' (once after retranslateUi) and the menu's.
    void retranslate();
    void retranslateMenu();
    // The shims-on-any-jaw window over this calculator's part, jaws and unit.
    void openShimsOnAnyJaw(const std::optional<AnyJawSetUp> &setUp);
    // The packing the result label shows, if it shows one.
    std::optional<calc::TenThousandths> shownPacking() const;

    std::unique_ptr<Ui::Form1> ui;
    calc::StoredLengths &m_values;
    settings::StoreLocations m_stores;
    std::function<QDialog *()> m_buildAbout;
    QDialog *m_about = nullptr;
    QString m_language;
    QList<std::pair<QLabel *, QRect>> m_designed; // captions and their boxes in the form
    QRect m_aboutDesigned;                        // the About button's box in the form
    QRect m_toolsDesigned;                        // the Tools button's box in the form
};

} // namespace kestrova::ui
