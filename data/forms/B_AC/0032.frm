% Tubesheet extension used as a flange, ASME VIII-1 Appendix 2 loose ring
% form: K, Y, the moment per unit diameter M/B' and the required extension
% thickness; its rigidity by Appendix 2-14 (VIII-2 Table 4.16.10).


 TUBESHEET EXTENSION AS A FLANGE, ASME VIII-1 APPENDIX 2
 Extension width ..........  {
 K ........................  {               Y .......  {
 Moment, M ................  {
 M/B' .....................  {
 Required extension thickness  {
 Rigidity of the {                       , division {  , {
 KL .......  {               E ........  {               J .......  {
