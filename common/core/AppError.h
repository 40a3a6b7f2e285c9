#pragma once
#include <QString>
#include <stdexcept>

// A run-time failure with the number and text the common error box shows
// (53 file not found, 94 invalid use of Null, 481 invalid picture, ...).
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& text) : std::runtime_error(text.toStdString()), number_(number), text_(text) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }

private:
    int number_;
    QString text_;
};
