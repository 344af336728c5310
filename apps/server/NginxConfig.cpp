/*
 * Assembles the configuration as one string from the options and the path constants of
 * ServedFolder, so both servers answer under the same prefixes. It only returns text: writing it
 * to a file and starting nginx are left to the caller.
 */
#include "NginxConfig.hpp"

#include "ServedFolder.hpp"

namespace assetserver {

std::string NginxConfig::text(const Options& o) {
    const std::string prefix = o.prefix.string(), folder = o.folder.string();
    const std::string modules(ServedFolder::MODULES), updates(ServedFolder::UPDATES);
    // Both prefixes end in a slash, as do their aliases, so nginx appends the rest of the request
    // path directly: with folder /srv, /updates/a.xml becomes /srv/updates/a.xml. Symbolic links
    // are refused altogether, which is stricter than ServedFolder::fileFor, where links that stay
    // inside their part are followed.
    return "daemon off;\n"
           "worker_processes 1;\n"
           "pid " + prefix + "/nginx.pid;\n"
           "error_log " + prefix + "/error.log;\n"
           "events { worker_connections 64; }\n"
           "http {\n"
           "    access_log off;\n"
           "    client_body_temp_path " + prefix + "/client_body;\n"
           "    proxy_temp_path " + prefix + "/proxy;\n"
           "    fastcgi_temp_path " + prefix + "/fastcgi;\n"
           "    uwsgi_temp_path " + prefix + "/uwsgi;\n"
           "    scgi_temp_path " + prefix + "/scgi;\n"
           "    types { text/html html htm; text/css css; image/png png; image/jpeg jpg jpeg;\n"
           "            application/xml xml; text/plain txt; }\n"
           "    default_type application/octet-stream;\n"
           "    server {\n"
           "        listen 127.0.0.1:" + std::to_string(o.port) + " ssl;\n"
           "        ssl_certificate " + o.certificateFile.string() + ";\n"
           "        ssl_certificate_key " + o.keyFile.string() + ";\n"
           "        disable_symlinks on;\n"
           "        location " + modules + " { alias " + folder + modules + "; }\n"
           "        location " + updates + " { alias " + folder + "/updates/; }\n"
           "        location / { root " + folder + "/site; index index.html; }\n"
           "    }\n"
           "}\n";
}

} // namespace assetserver
