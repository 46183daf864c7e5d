// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The yardstick for the start-up benchmark: a bare Qt window with the main
// window's controls at their places, and nothing else: no design data file,
// no style sheet, no pictures, no settings, no translation, no logic.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

template <typename Control>
Control* Place(QWidget* parent, QRect geometry, const QString& text = {}) {
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    if constexpr (std::is_same_v<Control, QComboBox>)
        control->addItem(text);
    else
        control->setText(text);
    return control;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Baseline"_s);
    QMenu* menu = window.menuBar()->addMenu(u"&Datei"_s);
    for (const QString& item : {u"Info &K-Faktor"_s, u"&Hilfe/Hinweise"_s, u"&Info"_s, u"&Beenden"_s})
        menu->addAction(item);

    auto* client = new QWidget;
    client->setFixedSize(227, 252);
    Place<QLabel>(client, {16, 16, 89, 13}, u"&Name:"_s);
    Place<QLabel>(client, {152, 16, 73, 13}, u"&K-Faktor:"_s);
    Place<QComboBox>(client, {8, 32, 73, 21}, u"Aal"_s);
    Place<QLineEdit>(client, {144, 32, 73, 19}, u"0,22"_s);
    Place<QLabel>(client, {16, 56, 50, 13}, u"Gewicht/g"_s);
    Place<QLabel>(client, {152, 56, 49, 13}, u"Länge/cm"_s);
    Place<QLineEdit>(client, {8, 72, 73, 19});
    Place<QLabel>(client, {88, 72, 49, 41});
    Place<QLineEdit>(client, {144, 72, 73, 19});
    Place<QPushButton>(client, {8, 96, 75, 25}, u"&Gewicht"_s);
    Place<QPushButton>(client, {144, 96, 75, 25}, u"&Länge"_s);
    Place<QPushButton>(client, {8, 128, 75, 25}, u"&Reset"_s);
    Place<QPushButton>(client, {144, 128, 75, 25}, u"&Beenden"_s);
    Place<QLabel>(client, {16, 152, 209, 97});
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(346, 108);
    window.show();
    return application.exec();
}
