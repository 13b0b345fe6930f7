// The smallest Qt Widgets window, titled as the program is: the floor that
// the start-up of Kestrova is compared with.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Kestrova"));
    window.setWindowTitle(QStringLiteral("Kestrova"));
    window.setFixedSize(393, 283);
    window.show();
    return application.exec();
}
