// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "flatfields.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

constexpr int kFontPixels = 11;
constexpr int kDropDownWidth = 16;
// The selector's text stands this far right of its border.
constexpr int kSelectorTextIndent = 4;

// The roles that the pale colour changes, with the shades the selector's
// button is drawn in.
constexpr std::initializer_list<QPalette::ColorRole> kPaleRoles = {
    QPalette::Base,     QPalette::Button, QPalette::Window, QPalette::Light,
    QPalette::Midlight, QPalette::Dark,   QPalette::Shadow};

// Works on a copy and sets each role for the active, inactive and disabled state alike. Roles not
// named here, such as the text colour, stay as the control had them.
QPalette Pale(QPalette palette, const QColor& pale) {
    palette.setColor(QPalette::Base, pale);
    palette.setColor(QPalette::Button, pale);
    palette.setColor(QPalette::Window, pale);
    palette.setColor(QPalette::Light, pale.lighter(115));
    palette.setColor(QPalette::Midlight, pale.lighter(107));
    palette.setColor(QPalette::Dark, pale.darker(150));
    palette.setColor(QPalette::Shadow, pale.darker(300));
    return palette;
}

// Draws the selector's button with the classic style's code, in the place
// and with the arrow of the flat style that it serves.
class ClassicDropDown : public QProxyStyle {
public:
    // The proxy owns the classic style created here. The flat style is still being constructed
    // when it passes itself in, so it may only be remembered here, not called.
    explicit ClassicDropDown(const QStyle& flat)
        : QProxyStyle(QStyleFactory::create(u"Windows"_s)), FFlat(flat) {}

    // The classic style asks its proxy for the places of its parts, which leads here and on to the
    // flat style. Without this the button would be drawn in the classic style's own place.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        return FFlat.subControlRect(control, option, part, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        FFlat.drawPrimitive(element, option, painter, widget);
    }

private:
    const QStyle& FFlat;
};

// The platform's style but for the fields' and the selector's frame, the
// selector's button and the place of its text.
class FlatFieldStyle : public QProxyStyle {
public:
    // The button's style refers back to this object, which owns it, so the reference holds as long
    // as it is used.
    explicit FlatFieldStyle(QColor border)
        : FBorder(border), FDropDown(std::make_unique<ClassicDropDown>(*this)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The panel is a field's background and frame in one; replacing it whole keeps the
        // platform's frame from appearing as well.
        if (element == PE_PanelLineEdit)
            DrawFlatFrame(*option, *painter, QPalette::Base);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* selector = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || selector == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame comes first because it fills the whole rectangle and would otherwise paint
        // over the button. Pale gives Button and Base the same colour, so the selector matches the
        // fields.
        DrawFlatFrame(*option, *painter, QPalette::Button);
        QStyleOptionComboBox button(*selector);
        // With the arrow as the only part asked for, the classic style leaves out its own frame
        // and field. The option is const, hence the copy.
        button.subControls = SC_ComboBoxArrow;
        FDropDown->drawComplexControl(control, &button, painter, widget);
    }

    // The button fills the right end inside the border; the list opens on the whole selector.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // For a selector 100 pixels wide at x = 0, the inside covers x = 1 to 98. The button takes
        // the last 16 of these, 83 to 98, and the text field the rest, 1 to 82, so the two never
        // overlap.
        const QRect inside = option->rect.adjusted(1, 1, -1, -1);
        switch (part) {
            case SC_ComboBoxArrow:
                return inside.adjusted(inside.width() - kDropDownWidth, 0, 0, 0);
            case SC_ComboBoxEditField:
                return inside.adjusted(0, 0, -kDropDownWidth, 0);
            default:
                return option->rect;
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* selector = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || selector == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Asks for the same rectangle that the button's place is reckoned from, so the text ends
        // where the button begins.
        const QRect text = subControlRect(CC_ComboBox, selector, SC_ComboBoxEditField, widget);
        painter->save();
        // A name too long for the field is cut off here rather than drawn over the button; save
        // and restore keep the clipping from reaching later drawing.
        painter->setClipRect(text);
        drawItemText(painter, text.adjusted(kSelectorTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     selector->palette, selector->state & State_Enabled, selector->currentText,
                     QPalette::Text);
        painter->restore();
    }

private:
    void DrawFlatFrame(const QStyleOption& option, QPainter& painter, QPalette::ColorRole fill) const {
        painter.fillRect(option.rect, option.palette.brush(fill));
        const bool focused = option.state & State_HasFocus;
        painter.setPen(focused ? option.palette.color(QPalette::Highlight) : FBorder);
        painter.setBrush(Qt::NoBrush);
        // An outline one pixel wide reaches one pixel further right and down than its rectangle.
        // Without the -1 the right and lower edges of a 100 by 20 control would fall at x = 100
        // and y = 20, outside it.
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    }

    QColor FBorder;
    std::unique_ptr<ClassicDropDown> FDropDown;
};

// Qt makes a tooltip's label anew for each showing, in the font that the
// application keeps for the label's class. While the label of a control in
// the area is made, that font is the area's, and the label keeps it; other
// windows' tooltips keep theirs.
class AreaFontTooltips : public QObject {
public:
    // As a child of the area the filter goes with it, so the reference stays valid.
    explicit AreaFontTooltips(QWidget& area) : QObject(&area), FArea(area) {}

    // Answers true once it has shown the tooltip itself, which keeps the control from showing it a
    // second time. Other events, and controls whose text has since become empty, take their usual
    // way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || control == nullptr || control->toolTip().isEmpty())
            return false;
        const QFont previous = QApplication::font("QTipLabel");
        QApplication::setFont(FArea.font(), "QTipLabel");
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), control->toolTip(), control, {},
                           control->toolTipDuration());
        // showText may reuse a label that is still up, which was not made under the font set
        // above, so the font is also given to the label directly.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel"))
                window->setFont(FArea.font());
        // Put back at once, since this setting holds for the whole application.
        QApplication::setFont(previous, "QTipLabel");
        return true;
    }

private:
    QWidget& FArea;
};

}  // namespace

void UseFlatFields(QWidget& area) {
    QFont font(u"Sans Serif"_s);
    font.setPixelSize(kFontPixels);
    area.setFont(font);
    auto* style = new FlatFieldStyle(area.palette().color(QPalette::Dark));
    // A widget does not own the style that setStyle gives it, so the area has to; all fields share
    // this one object.
    style->setParent(&area);  // made after the controls, so it goes after them
    auto* tooltips = new AreaFontTooltips(area);
    const QColor pale = area.palette().color(QPalette::ToolTipBase);
    const QBrush platformWindow = QGuiApplication::palette().window();
    for (QWidget* control : area.findChildren<QWidget*>()) {
        if (!control->toolTip().isEmpty())
            control->installEventFilter(tooltips);
        // Buttons get back only the Window colour of the application's palette, in place of the
        // one they take from the area.
        if (qobject_cast<QAbstractButton*>(control)) {
            QPalette palette = control->palette();
            palette.setBrush(QPalette::Window, platformWindow);
            control->setPalette(palette);
        } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
            // Starts from the control's own palette, so that only the pale roles change.
            control->setPalette(Pale(control->palette(), pale));
            control->setStyle(style);
        }
    }
}

void UseFlatList(QComboBox& selector) {
    // Asking for the view makes the list if there is none yet, so an earlier call would give up
    // what a late-made list saves. Its parent is the frame that pops up.
    QAbstractItemView& list = *selector.view();
    QWidget& frame = *list.parentWidget();
    QPalette platform = frame.palette();
    for (const QPalette::ColorRole role : kPaleRoles)
        platform.setBrush(role, QGuiApplication::palette().brush(role));
    // Comes before the list's palette is read, because a frame's colours pass down to the list;
    // the pale ones are then set on top of them.
    frame.setPalette(platform);
    QPalette inside = list.palette();
    // Takes the colour that UseFlatFields gave the selector, so that has to run first.
    const QColor pale = selector.palette().color(QPalette::Base);
    inside.setColor(QPalette::Base, pale);
    inside.setColor(QPalette::Window, pale);
    list.setPalette(inside);
}

}  // namespace squamora
