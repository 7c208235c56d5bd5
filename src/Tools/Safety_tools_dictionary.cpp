/*
 * Builds the reference dictionaries the analysis reads: an ordered map type with linear lookup,
 * the two global maps, and three initialisers. fill fixes the order of the 40 keys and lets a
 * callback choose each value. The default initialiser keeps each key's own word, or a one-word
 * list; the train-door initialiser uses an example row wherever one exists for that key. Link keys
 * and the security-requirement key skip the callback, so both dictionaries give them the same
 * value. saf_elements is filled on its own with the door and train variables, and get_list reads
 * only list values out of elements.
 */
#include "Tools/Safety_tools_dictionary.h"

#include "Constant.h"

namespace Dictionary {

OrderedMap elements;
OrderedMap saf_elements;

// A linear scan keeps every key unique and leaves a repeated key where it was first inserted. For
// example, inserting A, then B, then A again gives the order A, B, with A holding the newer value.
// Each insert costs one pass over the entries.
void OrderedMap::insert(const QString& key, Value value)
{
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

// The pointer points into entries_, so it is valid only until the next insert (emplace_back may
// reallocate the vector) or clear.
const Value* OrderedMap::find(const QString& key) const
{
    for (const auto& entry : entries_)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

namespace {

using namespace Constant;

// fill inserts the link families directly, without the example callback, so each holds its own
// word as a single QString in either dictionary.
const char* const LINK_KEYS[] = {
    LINK_ACTUATOR_CP,    LINK_CONTROLLER_ACTUATOR, LINK_CONTROLLER_CP,
    LINK_CONTROLLER_HLC, LINK_CP_SENSOR,           LINK_HLC_CP,
    LINK_HLC_CONTROLLER, LINK_SENSOR_CONTROLLER,   LINK_SENSOR_HLC,
};

// The six STRIDE categories, followed by their six controls in the same order; fill inserts them
// last.
const char* const STRIDE_KEYS[] = {
    SEC_SPOOFING,
    SEC_TAMPERING,
    SEC_REPUDIATION,
    SEC_INFORMATION_DISCLOSURE,
    SEC_DENIAL_OF_SERVICE,
    SEC_ELEVATION_OF_PRIVILEGE,
    SEC_SPOOFING_CONTROL,
    SEC_TAMPERING_CONTROL,
    SEC_REPUDIATION_CONTROL,
    SEC_INFORMATION_DISCLOSURE_CONTROL,
    SEC_DENIAL_OF_SERVICE_CONTROL,
    SEC_ELEVATION_OF_PRIVILEGE_CONTROL,
};

QString word(const char* key)
{
    return QString::fromUtf8(key);
}

// A one-element list is used for keys whose value must be a list. In the default dictionary,
// get_list then returns the key's own word for such a key instead of an empty list.
QStringList itself(const char* key)
{
    return {word(key)};
}

// The words the dictionary gives the seven UCA types; its own, not the
// texts of the types stored in the database.
QStringList uca_type_words(bool provided_first)
{
    // The two initialisers differ only in the first two words: the default one puts "not provided"
    // first, the train example puts "provided" first. The other five words follow unchanged,
    // giving seven in all.
    QStringList words = {"not provided", "provided"};
    if (provided_first)
        words = QStringList{"provided", "not provided"};
    return words + QStringList{"provided too early", "provided too long", "provided out of order",
                               "stopped too soon", "applied to long"};
}

// Fills the 40 keys in their order; `example` says what each key holds.
template <class Example>
void fill(Example example)
{
    // Clearing first makes a second initialiser replace the dictionary rather than merge into it.
    // The order of the inserts below is the order that entries() reports.
    elements.clear();
    elements.insert(ACTUATOR, example(ACTUATOR, Value(word(ACTUATOR))));
    elements.insert(ALGORITHM, example(ALGORITHM, Value(word(ALGORITHM))));
    for (const char* key : {CONTROL_ACTION_ACTUATOR, CONTROL_ACTION_CP,
                            CONTROL_ACTION_HLC_CONTROLLER, CONTROL_ACTION_HLC_CP})
        elements.insert(key, example(key, Value(itself(key))));
    elements.insert(CONTROLLED_PROCESS,
                    example(CONTROLLED_PROCESS, Value(word(CONTROLLED_PROCESS))));
    elements.insert(CONTROLLER, example(CONTROLLER, Value(word(CONTROLLER))));
    for (const char* key :
         {EXTERNAL_INFORMATION, ENVIRONMENTAL_DISTURBANCES, FEEDBACK_OF_CONTROLLER, FEEDBACK_OF_CP})
        elements.insert(key, example(key, Value(itself(key))));
    elements.insert(HIGH_LEVEL_CONTROLLER,
                    example(HIGH_LEVEL_CONTROLLER, Value(word(HIGH_LEVEL_CONTROLLER))));
    elements.insert(INPUT, example(INPUT, Value(itself(INPUT))));
    // These keys never pass through `example`, so a train-door row for a link key would have no
    // effect.
    for (const char* key : LINK_KEYS)
        elements.insert(key, Value(word(key)));
    elements.insert(OUTPUT, example(OUTPUT, Value(itself(OUTPUT))));
    elements.insert(PROCESS_MODEL, example(PROCESS_MODEL, Value(word(PROCESS_MODEL))));
    elements.insert(SENSOR, example(SENSOR, Value(word(SENSOR))));
    elements.insert(UCA_TYPE, example(UCA_TYPE, Value(uca_type_words(false))));
    // The security requirement also skips `example` and keeps its one-word list.
    elements.insert(SEC_SECURITY_REQUIREMENT, Value(itself(SEC_SECURITY_REQUIREMENT)));
    for (const char* key : STRIDE_KEYS)
        elements.insert(key, example(key, Value(itself(key))));
}

// The worked train-door example, by key; other keys keep their default.
const std::vector<std::pair<QString, Value>>& train_door_example()
{
    // The rows are built once, on the first call, as a function-local static. Keys without a row
    // keep their default value. HIGH_LEVEL_CONTROLLER is present with an empty QString. The three
    // CONTROL_ACTION keys other than the actuator's hold empty lists, so get_list returns nothing
    // for them here, while the default dictionary returns their own word.
    static const std::vector<std::pair<QString, Value>> rows = {
        {ACTUATOR, QString("Train Door Actuator")},
        {ALGORITHM, QString("Train Door Controller Algorithm/Logic")},
        {CONTROL_ACTION_ACTUATOR,
         QStringList{"Open Door", "Stop Opening Door", "Close Door", "Stop Closing Door"}},
        {CONTROL_ACTION_CP, QStringList()},
        {CONTROL_ACTION_HLC_CONTROLLER, QStringList()},
        {CONTROL_ACTION_HLC_CP, QStringList()},
        {CONTROLLED_PROCESS, QString("Physical Door")},
        {CONTROLLER, QString("Train Door Controller")},
        {EXTERNAL_INFORMATION, QStringList{TRAIN_MOTION, TRAIN_POSITION, TRAIN_EMERGENCY}},
        {ENVIRONMENTAL_DISTURBANCES, QStringList{"Strong wind", "Obstacle in the door track"}},
        {FEEDBACK_OF_CONTROLLER, QStringList{"Departure request"}},
        {FEEDBACK_OF_CP, QStringList{DOOR_POSITION, DOOR_STATE}},
        {HIGH_LEVEL_CONTROLLER, QString("")},
        {INPUT, QStringList{"Passengers entering", "Passengers exiting"}},
        {OUTPUT, QStringList{"Door opened", "Door closed"}},
        {PROCESS_MODEL, QString("Train Door Controller Process Model")},
        {SENSOR, QString("Door Sensor")},
        {UCA_TYPE, uca_type_words(true)},
        {SEC_SPOOFING, QStringList{"ARP spoofing", "IP spoofing", "DNS spoofing", "DNS Compromise",
                                   "IP redirection"}},
        {SEC_TAMPERING, QStringList{"Message alteration", "Replay of commands", "Firmware change"}},
        {SEC_REPUDIATION,
         QStringList{"Unlogged command", "Forged log entry", "Deleted audit trail"}},
        {SEC_INFORMATION_DISCLOSURE,
         QStringList{"Eavesdropping", "Traffic analysis", "Leaked door schedule"}},
        {SEC_DENIAL_OF_SERVICE,
         QStringList{"Network flooding", "Jamming", "Resource exhaustion", "Command storm"}},
        {SEC_ELEVATION_OF_PRIVILEGE,
         QStringList{"Buffer overflow", "Default credentials", "Maintenance port access"}},
        {SEC_SPOOFING_CONTROL, QStringList{"Authentication", "Digital certificates", "Mutual TLS"}},
        {SEC_TAMPERING_CONTROL,
         QStringList{"ACLs or permissions", "Digital signatures", "SSL", "SSH"}},
        {SEC_REPUDIATION_CONTROL,
         QStringList{"Secure logging", "Digital signatures", "Time stamps"}},
        {SEC_INFORMATION_DISCLOSURE_CONTROL,
         QStringList{"Encryption", "ACLs or permissions", "Data minimisation"}},
        {SEC_DENIAL_OF_SERVICE_CONTROL,
         QStringList{"Rate limiting", "Redundant links", "Watchdog"}},
        {SEC_ELEVATION_OF_PRIVILEGE_CONTROL,
         QStringList{"Least privilege", "Input validation", "Sandboxing"}},
    };
    return rows;
}

}  // namespace

void init_default_elements_dictionary()
{
    // The identity callback keeps every fallback, so each key maps to its own word or to a
    // one-word list.
    fill([](const char*, Value fallback) { return fallback; });
}

void init_safety_elements_dictionary()
{
    // Clearing first means a repeated call leaves exactly these five variables, in this order.
    saf_elements.clear();
    saf_elements.insert(DOOR_POSITION, QStringList{"Fully_Open", "Fully_Closed", "Partially Open"});
    saf_elements.insert(DOOR_STATE, QStringList{"Person_in_doorway", "Person_not_in_doorway"});
    saf_elements.insert(TRAIN_POSITION,
                        QStringList{"Aligned_with_platform", "Not_aligned_with_platform"});
    saf_elements.insert(TRAIN_MOTION, QStringList{"Stopped", "Train_is_moving"});
    saf_elements.insert(TRAIN_EMERGENCY, QStringList{"No_emergency", "Evacuation_required"});
}

void init_elements_dictionary()
{
    // For each of the 40 keys the callback scans the rows and copies the first match. For example,
    // ACTUATOR becomes "Train Door Actuator" and OUTPUT becomes the two-word list. A key with no
    // row gets the default value.
    fill([](const char* key, Value fallback) {
        for (const auto& row : train_door_example())
            if (row.first == QLatin1String(key))
                return row.second;
        return fallback;
    });
}

// A missing key and a key holding one word (such as ACTUATOR) both give an empty list, so a caller
// cannot tell the two cases apart. A found list is returned as a copy.
QStringList get_list(const QString& key)
{
    const Value* value = elements.find(key);
    if (!value)
        return {};
    if (const auto* list = std::get_if<QStringList>(value))
        return *list;
    return {};
}

}  // namespace Dictionary
