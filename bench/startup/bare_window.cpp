// The smallest Qt Widgets window, titled as the program is: the floor that
// the start-up of Kestrova is compared with. With --line-edit it also holds
// one line edit, which makes Qt read its font database before the window
// is mapped, as any window with an entry must.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Kestrova"));
    window.setWindowTitle(QStringLiteral("Kestrova"));
    window.setFixedSize(393, 283);
    if (application.arguments().contains(QStringLiteral("--line-edit")))
        (new QLineEdit(&window))->setGeometry(31, 64, 57, 21);
    window.show();
    return application.exec();
}
