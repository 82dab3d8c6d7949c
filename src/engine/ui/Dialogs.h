/// Alerts and the activity indicator, drawn above everything else. Either one keeps touches and keys from the game.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace engine {

class ActivityIndicator;
class AlertView;
class Group;
class Runtime;

struct Alert {
    std::string title;
    std::string message;
    /// One "OK" when there are none.
    std::vector<std::string> buttons;
};

/// Gets the button's position, from 1, or nothing when the back key dismissed the alert.
using AlertListener = std::function<void(std::optional<int> button)>;

class Dialogs {
public:
    using AlertId = int;

    explicit Dialogs(Runtime& runtime);
    ~Dialogs();

    /// Alerts are shown one at a time, in the order asked for. The answer is given only while `owner` lives.
    AlertId showAlert(Alert alert, Lifetime owner = Lifetime::forever(), AlertListener listener = {});
    /// Closes it without an answer.
    void cancelAlert(AlertId id);
    /// Null when none is open.
    const Alert* currentAlert() const;
    /// Where the open alert's button is, in content coordinates.
    Bounds buttonBounds(int button) const;

    /// An alert lies above the indicator and can be answered while it shows.
    void setActivityIndicator(bool shown);
    bool isActivityIndicatorShown() const;

    /// Closes everything without an answer.
    void clear();

private:
    struct Request {
        AlertId id = 0;
        Alert alert;
        Lifetime owner;
        AlertListener listener;
    };

    void answer(std::optional<int> button);
    void closeCurrentAlert();
    /// Makes the stage show what has been asked for.
    void refresh();
    void openLayer();

    Runtime& runtime_;
    /// The first one is open.
    std::deque<Request> requests_;
    AlertId lastId_ = 0;
    bool indicatorWanted_ = false;
    /// There only while something shows.
    Handle<Group> layer_;
    Handle<AlertView> alertView_;
    Handle<ActivityIndicator> indicator_;
};

}  // namespace engine
