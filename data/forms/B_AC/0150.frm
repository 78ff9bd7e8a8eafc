% Kettle reducer of a fixed-tubesheet exchanger under external pressure,
% ASME VIII-1 Appendix 1-8: required and effective areas of the large and
% small end in the load cases 1 to 4 of the UHX-13 analysis.



 AREAS IN THE UHX-13 LOAD CASES (ASME VIII-1 APPENDIX 1-8)
      Large end (1-8(b))  Small end (1-8(c))
 Case ArL       AeL       ArS       AeS
      {         {         {         {
  1   {         {         {         {
  2   {         {         {         {
  3   {         {         {         {
  4   {         {         {         {
                                                                               *
