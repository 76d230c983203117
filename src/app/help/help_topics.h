// The table of help topics addressed by context number, and the keyword index that the
// Topic Search mode of the help window filters as the user types.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "help_context.h"

// An index entry of a topic and the section it is about: the name of an anchor in the topic's
// page, or empty for the topic as a whole.
struct HelpKeyword {
    QString text;
    QString anchor;
};

struct HelpTopic {
    int context;                        // the number windows and dialogs ask for (1 = contents)
    QString title;                      // same text as the topic's <title>
    std::vector<HelpKeyword> keywords;  // index entries that lead to this topic
    QString resource;                   // Qt resource path, e.g. ":/help/regression.html"
};

// One line of the Topic Search list: a topic title or a keyword, the topic it opens and the
// section of that topic it lands on (empty: the top).
struct HelpIndexEntry {
    QString text;
    int context;
    QString anchor = QString();
};

constexpr int kHelpContentsContext = hcContents;

// All numbered topics, in context order (1 to 26). Also makes sure the topics' resources are
// registered, so the paths can be opened without a help window.
const std::vector<HelpTopic>& AllHelpTopics();

// The topic with this context number, or nullptr.
const HelpTopic* FindHelpTopic(int context);

// The topic whose resource is this path or qrc URL (":/help/x.html", "qrc:/help/x.html#a"),
// or nullptr.
const HelpTopic* FindHelpTopicByResource(const QString& pathOrUrl);

// Titles and keywords of all topics, sorted without regard to case. A keyword shared by several
// topics gets the topic title added, so that every line is distinct.
std::vector<HelpIndexEntry> BuildHelpIndex();

// True when every blank-separated word of filter occurs in the entry's text, ignoring case.
// An empty or blank filter matches everything.
bool HelpIndexEntryMatches(const HelpIndexEntry& entry, const QString& filter);

// The Qt resource URL of a topic ("qrc:/help/x.html"), with "#anchor" when one is given.
QString HelpTopicUrl(const HelpTopic& topic, const QString& anchor = QString());
