# The guide's Markdown for po4a: its text module with the markdown option,
# taught the blocks of pandoc's Markdown the guide uses that the text
# module would wrap into one paragraph and so break: definition lists, pipe
# tables, block quotes and blocks indented under a definition. Each gives
# the translator plain sentences (a term, a definition, a table cell, a
# quoted paragraph) and puts the markup back around the translation. Code
# blocks (commands and files, which stay as they are) are not offered.
#
# Used as "[type: guidemarkdown]" in po4a.cfg, with this folder on PERL5LIB.
package Locale::Po4a::Guidemarkdown;

use strict;
use warnings;

use parent 'Locale::Po4a::Text';

# The text module cuts the page into paragraphs and hands each to its
# do_paragraph; the blocks above are caught there, the rest go on as before.
my $text_paragraph = \&Locale::Po4a::Text::do_paragraph;
{
    no warnings 'redefine';
    *Locale::Po4a::Text::do_paragraph = sub {
        my ( $self, $paragraph ) = @_;
        return $text_paragraph->(@_)
          unless ref($self) eq __PACKAGE__ and defined $paragraph and $paragraph ne "";
        return if guide_block( $self, $paragraph );
        return $text_paragraph->(@_);
    };
}

# Translates `text` as one wrapped paragraph, its lines then starting with
# `first` and `rest`.
sub wrapped {
    my ( $self, $text, $type, $first, $rest ) = @_;
    my $translation = $self->translate(
        $text, $self->{ref}, $type,
        "flags"   => "markdown-text",
        "wrap"    => 1,
        "wrapcol" => -( length $rest )
    );
    $translation =~ s/\n+$//;
    $translation =~ s/\n/\n$rest/g;
    $self->pushline( $first . $translation . "\n" );
}

sub one_line {
    my ( $self, $text, $type ) = @_;
    return $self->translate( $text, $self->{ref}, $type, "flags" => "markdown-text", "wrap" => 0 );
}

sub guide_block {
    my ( $self, $paragraph ) = @_;
    my $end = $paragraph =~ s/(\n*)$//s ? $1 : "";
    my @lines = split /\n/, $paragraph;

    # A code block, at the margin or under a definition: as it is.
    if ( !grep { !/^ {4}/ } @lines ) {
        $self->pushline( $paragraph . $end );
        return 1;
    }

    # A pipe table: each cell on its own.
    if ( !grep { !/^\s*\|/ } @lines ) {
        foreach my $line (@lines) {
            if ( $line =~ /^\s*\|[\s:|-]*$/ ) {
                $self->pushline("$line\n");
                next;
            }
            my $row   = $line =~ s/^\s*\|//r =~ s/\|\s*$//r;
            my @cells = map { s/^\s+|\s+$//gr } split /(?<!\\)\|/, $row, -1;
            $self->pushline( "| " . join( " | ", map { one_line( $self, $_, "Table cell" ) } @cells ) . " |\n" );
        }
        $self->pushline($end);
        return 1;
    }

    # A block quote: its paragraph without the marks.
    if ( !grep { !/^> ?/ } @lines ) {
        wrapped( $self, join( "\n", map { s/^> ?//r } @lines ), "Block quote", "> ", "> " );
        $self->pushline($end);
        return 1;
    }

    # A term and its definition ("Term" then ": Definition", its further
    # lines indented by two).
    if ( @lines >= 2 && $lines[0] !~ /^\s/ && $lines[1] =~ /^: / ) {
        my $term = one_line( $self, $lines[0], "Definition term" );
        my $definition = join( "\n", map { s/^(: | {1,2})//r } @lines[ 1 .. $#lines ] );
        $self->pushline("$term\n");
        wrapped( $self, $definition, "Definition", ": ", "  " );
        $self->pushline($end);
        return 1;
    }

    # A further paragraph of a definition or list item, indented under it.
    if ( $lines[0] =~ /^( {2,3})\S/ && $lines[0] !~ /^\s*([-*+]|[0-9]+[.)])\s/ ) {
        my $indent = $1;
        if ( !grep { !/^$indent\S/ } @lines ) {
            wrapped( $self, join( "\n", map { s/^$indent//r } @lines ), "Indented paragraph", $indent, $indent );
            $self->pushline($end);
            return 1;
        }
    }
    return 0;
}

1;
