#pragma GCC diagnostic ignored "-Wunused-parameter"  // stubs until the bodies land
#include "Database/safety/DB_Components_Links.h"

#include <stdexcept>

namespace DB_Components_Links {

std::string create_table()
{
    return "CREATE TABLE components_links (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "id_component_dst INTEGER NOT NULL, "
           "is_bound_trust INTEGER NOT NULL DEFAULT 0, "
           "id_stride_dfd INTEGER REFERENCES sec_stride_dfd (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id), "
           "FOREIGN KEY (id_component_dst) REFERENCES components (id))";
}

std::string create_table_component_link_var()
{
    return "CREATE TABLE IF NOT EXISTS components_links_var (id INTEGER PRIMARY KEY, "
           "id_link INTEGER NOT NULL, "
           "id_var INTEGER, "
           "id_act INTEGER, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_var) REFERENCES variables (id), "
           "FOREIGN KEY (id_act) REFERENCES actions_component (id))";
}

int insert(int id_component_src, int id_component_dst)
{
    throw std::logic_error("not built yet");
}

void delete_(const Component_Link& link)
{
    throw std::logic_error("not built yet");
}

void delete_by_src_dst(int id_comp)
{
    throw std::logic_error("not built yet");
}

void update(int id_link, int is_bound_trust)
{
    throw std::logic_error("not built yet");
}

int insert_link_act(int id_act, int id_link)
{
    throw std::logic_error("not built yet");
}

int insert_link_var(int id_var, int id_link)
{
    throw std::logic_error("not built yet");
}

void delete_link_act(int id_act)
{
    throw std::logic_error("not built yet");
}

void delete_link_var(int id_var)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Var> select_act_link(int id_act)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Var> select_var_link(int id_var)
{
    throw std::logic_error("not built yet");
}

std::optional<Component_Link> get_by_id(int id)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link> select_component_links_by_project_and_component(int id_component,
                                                                            bool find_for_source)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link> select_all_component_links_feedback_by_component(int id_component)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link> select_all_component_links_actions_by_component(int id_component)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller(
    int id_project, int id_thing, int id_controller, bool controller_is_source)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller_CA_ONLY(
    int id_project, int id_thing, int id_controller, bool controller_is_source)
{
    throw std::logic_error("not built yet");
}

QStringList select_all_control_actions_in_link(const std::vector<Component_Link>& list_links)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Stride> select_links_stride(int id_controller)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Stride> select_dfd_links(int id_project)
{
    throw std::logic_error("not built yet");
}

QStringList select_omitted_links(int id_project)
{
    throw std::logic_error("not built yet");
}

QString select_empty_links(int id_project)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Stride> construct_stride_feed_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_Link_Stride> construct_stride_act_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Components_Links
