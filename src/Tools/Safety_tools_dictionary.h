#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

// Reference words of the analysis, held in memory for the whole run: the
// words that name element kinds, link families, UCA types and STRIDE
// categories, and the variables of a worked train-door example with their
// values. Filled once at start-up, before the GUI application object exists.
namespace Dictionary {

inline constexpr const char* DOOR_POSITION = "Door_Position";
inline constexpr const char* DOOR_STATE = "Door_State";
inline constexpr const char* TRAIN_MOTION = "Train_Motion";
inline constexpr const char* TRAIN_POSITION = "Train_Position";
inline constexpr const char* TRAIN_EMERGENCY = "Emergency";

// One word or a list of words.
using Value = std::variant<QString, QStringList>;

// A map that keeps its keys in insertion order; inserting a present key
// replaces its value in place.
class OrderedMap {
public:
    void clear() { entries_.clear(); }
    void insert(const QString& key, Value value);
    const Value* find(const QString& key) const;
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::pair<QString, Value>>& entries() const { return entries_; }

private:
    std::vector<std::pair<QString, Value>> entries_;
};

extern OrderedMap elements;
extern OrderedMap saf_elements;

// Empties `elements` and fills it with every key mapped to itself.
void init_default_elements_dictionary();
// Empties `saf_elements` and fills it with the train-door variables.
void init_safety_elements_dictionary();
// Empties `elements` and fills it with the worked train-door example.
void init_elements_dictionary();

// The list stored under the key in `elements`; empty when the key is missing
// or holds a single word.
QStringList get_list(const QString& key);

}  // namespace Dictionary
