#pragma once
// A linked GL shader program and the uniform locations it was asked for.
#include <GL/glew.h>

#include <map>
#include <string>
#include <unordered_map>

namespace vantage::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Compiles and links; false and `error` (with the driver's log) on failure.
    bool Build(const std::string& vertex, const std::string& fragment, std::string& error);
    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    /// -1 for a uniform the program does not use (GL ignores sets of -1).
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    // Looked up by the name as given: no string is made for a name already known.
    std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace vantage::gl
