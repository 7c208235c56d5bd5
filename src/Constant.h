/*
 * Holds the shared ids and texts that the database start-up, the path code and the analysis code
 * compare against. Ids come in groups that each restart at 1, so equal numbers in two groups say
 * nothing about each other. Several groups come in three parallel forms: a numeric id, a display
 * name and an ontology name, kept in the same order. Values that the start-up writes into
 * reference tables become stored data, so changing one here does not change rows already in an
 * existing database.
 */
#pragma once

// Every fixed value the modules share. There is no configuration file: these
// values are the configuration. Paths are stored texts; code that touches the
// disk maps them with Paths::disk_path.
namespace Constant {

// Paths and files, relative to the working directory.
inline constexpr const char* DB_FILE = "Database/Ontology_DB.db";
// Already uses '/', so disk_path returns it unchanged.
inline constexpr const char* FILES_REPO = "Files";
inline constexpr const char* DEFAULT_IMAGE_PATH = "Images/image.png";
inline constexpr const char* IMAGE_STPA_LOSS = "Images/new_loss_scenarios_division.png";
// Ends in a separator, so after disk_path turns it into "Reports/" a file name appended to it
// lands inside that folder.
inline constexpr const char* PATH_REPORT = "Reports\\";
// The leading ".\" is dropped by disk_path, giving "Ontologies/safety_ontology.png" relative to
// the working directory.
inline constexpr const char* IMAGE_STPA_FULL_PATH = ".\\Ontologies\\safety_ontology.png";
inline constexpr const char* IMAGE_STPA_ONE_PATH = ".\\Ontologies\\step_one_stpa.png";
inline constexpr const char* IMAGE_STPA_TWO_PATH = ".\\Ontologies\\step_two_stpa.png";
inline constexpr const char* IMAGE_STPA_THREE_PATH = ".\\Ontologies\\step_three_stpa.png";
inline constexpr const char* IMAGE_STPA_FOUR_PATH = ".\\Ontologies\\step_four_stpa.png";
inline constexpr const char* IMAGE_STRIDE_FULL_PATH = ".\\Ontologies\\security_ontology.png";
inline constexpr const char* IMAGE_STRIDE_DFD_MAP_PATH = ".\\Ontologies\\security_dfd_map.png";
inline constexpr const char* IMAGE_STRIDE_SECURITY_PATH = ".\\Ontologies\\security_stride.png";

inline constexpr const char* VERSION = "3.0.1";

// strftime-style date forms; Dates::format turns them into local-time text.
inline constexpr const char* DATETIME_MASK = "%d/%m/%Y %H:%M:%S";
// Uses '-' and '_' instead of '/' and ':', since a '/' inside a file name would be taken as a
// directory separator on Linux.
inline constexpr const char* DATETIME_MASK_FILE = "%d-%m-%Y_%H-%M-%S";
// Year first and zero-padded fields, so names made with this form sort by time in plain text
// order.
inline constexpr const char* DATETIME_MASK_FILE_COPY = "%Y_%m_%d_%H_%M_%S";

// Component kinds (things ids).
inline constexpr int DB_ID_CONTROLLER = 1;
// insert_things writes each of these ids into the things table with INSERT OR REPLACE, so a
// changed value adds a new row and leaves the old id in place.
inline constexpr int DB_ID_ACTUATOR = 2;
inline constexpr int DB_ID_CP = 3;
inline constexpr int DB_ID_SENSOR = 4;
inline constexpr int DB_ID_INPUT = 5;
inline constexpr int DB_ID_OUTPUT = 6;
inline constexpr int DB_ID_EXT_INFORMATION = 7;
inline constexpr int DB_ID_ALGORITHM = 8;
inline constexpr int DB_ID_PROCESS_MODEL = 9;
inline constexpr int DB_ID_ENV_DISTURBANCES = 10;
inline constexpr int DB_ID_HLC = 11;

// Link kinds (actions ids).
inline constexpr int DB_ID_ACT_CACA = 1;
// insert_actions gives each link kind a source and a destiny component kind; for example
// DB_ID_ACT_FCP runs from DB_ID_SENSOR (4) to DB_ID_CONTROLLER (1).
inline constexpr int DB_ID_ACT_CACCP = 2;
inline constexpr int DB_ID_ACT_FCP = 3;
inline constexpr int DB_ID_ACT_CAHC = 4;
inline constexpr int DB_ID_ACT_CAHCP = 5;
inline constexpr int DB_ID_ACT_FCH = 6;

// Unsafe-control-action types, as the seed writes them...
inline constexpr int DB_ID_UT_PWO = 1;
inline constexpr int DB_ID_UT_PTE = 2;
inline constexpr int DB_ID_UT_PTL = 3;
inline constexpr int DB_ID_UT_NP = 4;
inline constexpr int DB_ID_UT_P = 5;
inline constexpr int DB_ID_UT_ATL = 6;
inline constexpr int DB_ID_UT_STS = 7;
// ...and as the reports compare them.
inline constexpr int provided_in_wrong_order = 1;
inline constexpr int provided_too_early = 2;
inline constexpr int provided_too_late = 3;
inline constexpr int not_provided = 4;
inline constexpr int provided = 5;
inline constexpr int applied_too_long = 6;
inline constexpr int stopped_too_son = 7;

// Origins of an unsafe control action.
inline constexpr const char* UCA_RULE = "rule";
inline constexpr const char* UCA_CELL = "cell";

// STRIDE categories.
inline constexpr int DB_ID_SPOOFING = 1;
inline constexpr int DB_ID_TAMPERING = 2;
inline constexpr int DB_ID_REPUDIATION = 3;
inline constexpr int DB_ID_INFORMATION_DISCLOSURE = 4;
inline constexpr int DB_ID_DENIAL_OF_SERVICE = 5;
inline constexpr int DB_ID_ELEVATION_OF_PRIVILEGE = 6;
// Display names paired by position with the ids above; the SEC_ ontology names further down follow
// the same order.
inline constexpr const char* DB_NAME_SPOOFING = "Spoofing";
inline constexpr const char* DB_NAME_TAMPERING = "Tampering";
inline constexpr const char* DB_NAME_REPUDIATION = "Repudiation";
inline constexpr const char* DB_NAME_INFORMATION_DISCLOSURE = "Information disclosure";
inline constexpr const char* DB_NAME_DENIAL_OF_SERVICE = "Denial of service";
inline constexpr const char* DB_NAME_ELEVATION_OF_PRIVILEGE = "Elevation of privilege";

// DFD element categories.
inline constexpr int DB_ID_EXTERNAL_ENTITY = 1;
// Each DFD category has an id here, a display name and a Sec_ ontology name below, in matching
// order.
inline constexpr int DB_ID_DATA_FLOW = 2;
inline constexpr int DB_ID_DATA_STORE = 3;
inline constexpr int DB_ID_PROCESS = 4;
inline constexpr const char* SEC_IS_EXTERNAL_ENTITY_NAME = "External entity";
inline constexpr const char* SEC_IS_DATA_FLOW_NAME = "Data flow";
inline constexpr const char* SEC_IS_DATA_STORE_NAME = "Data store";
inline constexpr const char* SEC_IS_PROCESS_NAME = "Process";
inline constexpr const char* SEC_IS_EXTERNAL_ENTITY = "Sec_External_entity";
inline constexpr const char* SEC_IS_DATA_FLOW = "Sec_Data_flow";
inline constexpr const char* SEC_IS_DATA_STORE = "Sec_Data_store";
inline constexpr const char* SEC_IS_PROCESS = "Sec_Process";

// Priorities.
inline constexpr int DB_ID_HIGH = 1;
// The start-up gives saf_loss_scenario_req.id_priority a default of 1, the value of DB_ID_HIGH, so
// a row written without a priority reads as high.
inline constexpr int DB_ID_MEDIUM = 2;
inline constexpr int DB_ID_LOW = 3;
inline constexpr const char* DB_NAME_HIGH = "High";
inline constexpr const char* DB_NAME_MEDIUM = "Medium";
inline constexpr const char* DB_NAME_LOW = "Low";

// Performance resources.
inline constexpr int DB_ID_APPLICATION = 1;
// Ids, display names and Pef_ names of the seven resources follow the same order.
inline constexpr int DB_ID_INTERFACE_I_O = 2;
inline constexpr int DB_ID_MEMORY = 3;
inline constexpr int DB_ID_OPERATING_SYSTEM = 4;
inline constexpr int DB_ID_PHYSICAL_LINK = 5;
inline constexpr int DB_ID_PROCESSOR = 6;
inline constexpr int DB_ID_STORAGE = 7;
inline constexpr const char* DB_NAME_APPLICATION = "Application";
inline constexpr const char* DB_NAME_INTERFACE_I_O = "Interface I/O";
inline constexpr const char* DB_NAME_MEMORY = "Memory";
inline constexpr const char* DB_NAME_OPERATING_SYSTEM = "Operating system";
inline constexpr const char* DB_NAME_PHYSICAL_LINK = "Physical link";
inline constexpr const char* DB_NAME_PROCESSOR = "Processor";
inline constexpr const char* DB_NAME_STORAGE = "Storage";
inline constexpr const char* PEF_APPLICATION = "Pef_Application";
inline constexpr const char* PEF_INTERFACE_I_O = "Pef_Interface_I/O";
inline constexpr const char* PEF_MEMORY = "Pef_Memory";
inline constexpr const char* PEF_OPERATING_SYSTEM = "Pef_Operating_system";
inline constexpr const char* PEF_PHYSICAL_LINK = "Pef_Physical_link";
inline constexpr const char* PEF_PROCESSOR = "Pef_Processor";
inline constexpr const char* PEF_STORAGE = "Pef_Storage";

// Element names: ontology names of the kinds, keys of the element dictionary
// and of the causal-factor generator, words of the link-target table.
inline constexpr const char* CONTROLLER = "Controller";
inline constexpr const char* ACTUATOR = "Actuator";
// The ontology name stored for DB_ID_CP, while insert_things stores "Controlled Process" as its
// display name.
inline constexpr const char* CONTROLLED_PROCESS = "CP";
inline constexpr const char* SENSOR = "Sensor";
inline constexpr const char* INPUT = "Input";
inline constexpr const char* OUTPUT = "Output";
inline constexpr const char* EXTERNAL_INFORMATION = "External-information";
inline constexpr const char* EXTERNAL_INFORMATION_RECEIVED = "External-information-received";
inline constexpr const char* ALGORITHM = "Algorithm";
inline constexpr const char* PROCESS_MODEL = "Process_model";
// Same text as the display name insert_things stores for DB_ID_PROCESS_MODEL, unlike the
// underscored PROCESS_MODEL.
inline constexpr const char* PROCESS_MODEL_full_name = "Process Model";
inline constexpr const char* ENVIRONMENTAL_DISTURBANCES = "Environmental_disturbances";
inline constexpr const char* HIGH_LEVEL_CONTROLLER = "HLC";
inline constexpr const char* LINK = "Link";
// Each is stored as name_ontology of one fixed action row, so renaming one breaks the match with
// actions already stored.
inline constexpr const char* CONTROL_ACTION_ACTUATOR = "Control_action_actuator";
inline constexpr const char* CONTROL_ACTION_CP = "Control_action_CP";
inline constexpr const char* CONTROL_ACTION_HLC_CONTROLLER = "Control_action_HLC_controller";
inline constexpr const char* CONTROL_ACTION_HLC_CP = "Control_action_HLC_CP";
inline constexpr const char* FEEDBACK_OF_CONTROLLER = "Feedback_of_controller";
inline constexpr const char* FEEDBACK_OF_CP = "Feedback_of_CP";
inline constexpr const char* LINK_ACTUATOR_CP = "Link_actuator_CP";
inline constexpr const char* LINK_CONTROLLER_ACTUATOR = "Link_controller_actuator";
inline constexpr const char* LINK_CONTROLLER_CP = "Link_controller_CP";
inline constexpr const char* LINK_CONTROLLER_HLC = "Link_controller_HLC";
inline constexpr const char* LINK_CP_SENSOR = "Link_CP_sensor";
inline constexpr const char* LINK_HLC_CONTROLLER = "Link_HLC_controller";
inline constexpr const char* LINK_HLC_CP = "Link_HLC_CP";
inline constexpr const char* LINK_SENSOR_CONTROLLER = "Link_sensor_controller";
inline constexpr const char* LINK_SENSOR_HLC = "Link_sensor_HLC";
inline constexpr const char* CAUSAL_FACTOR_A = "Saf_Causal_factor_A";
inline constexpr const char* CAUSAL_FACTOR_B = "Saf_Causal_factor_B";
inline constexpr const char* UCA_TYPE = "Saf_UCA_type";
inline constexpr const char* SEC_SECURITY_REQUIREMENT = "Sec_Security_requirement";
inline constexpr const char* SEC_SPOOFING = "Sec_Spoofing";
inline constexpr const char* SEC_TAMPERING = "Sec_Tampering";
inline constexpr const char* SEC_REPUDIATION = "Sec_Repudiation";
inline constexpr const char* SEC_INFORMATION_DISCLOSURE = "Sec_Information_disclosure";
inline constexpr const char* SEC_DENIAL_OF_SERVICE = "Sec_Denial_of_service";
inline constexpr const char* SEC_ELEVATION_OF_PRIVILEGE = "Sec_Elevation_of_privilege";
inline constexpr const char* SEC_SPOOFING_CONTROL = "Sec_Spoofing_control";
inline constexpr const char* SEC_TAMPERING_CONTROL = "Sec_Tampering_control";
inline constexpr const char* SEC_REPUDIATION_CONTROL = "Sec_Repudiation_control";
inline constexpr const char* SEC_INFORMATION_DISCLOSURE_CONTROL =
    "Sec_Information_disclosure_control";
inline constexpr const char* SEC_DENIAL_OF_SERVICE_CONTROL = "Sec_Denial_of_service_control";
inline constexpr const char* SEC_ELEVATION_OF_PRIVILEGE_CONTROL =
    "Sec_Elevation_of_privilege_control";

// Classification texts of causal factors.
inline constexpr const char* STPA_UNSAFE_CONTROLLER_BEHAVIOR = "Unsafe controller behavior";
inline constexpr const char* STPA_INADEQUATE_FEEDBACK = "Causes of inadequate feedback/information";
inline constexpr const char* STPA_CONTROL_PATH = "Control path";
inline constexpr const char* STPA_OTHER_FACTORS = "Other factors related to the controlled process";

// Markers of a context entry whose variable or value is gone.
inline constexpr const char* VAR_ERR = "VAR_ERR";
inline constexpr const char* VAL_ERR = "VAL_ERR";

}  // namespace Constant
